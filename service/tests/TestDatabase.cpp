/*
 * Gives a test one database on either back end and runs plain SQL on it. The constructor settles
 * the URL, and Exec and Query then choose their client library by the back end. Each call opens
 * its own connection and closes it on return, so session state such as an open transaction does
 * not carry over to the next call.
 */
#include "TestDatabase.h"

#include "PostgresCluster.h"

#include <pqxx/pqxx>
#include <sqlite3.h>

#include <memory>
#include <stdexcept>

namespace {

using SqliteHandle = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;

SqliteHandle OpenSqlite(const std::string& path) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open(path.c_str(), &db);
    // Owns the handle before the result is checked, because sqlite3_open usually yields one even
    // on failure and it must still be closed.
    SqliteHandle handle(db, &sqlite3_close);
    if (rc != SQLITE_OK) throw std::runtime_error("cannot open " + path);
    return handle;
}

} // namespace

std::string BackendName(const testing::TestParamInfo<Backend>& info) {
    return info.param == Backend::Sqlite ? "Sqlite" : "Postgres";
}

void PrintTo(Backend backend, std::ostream* out) {
    *out << (backend == Backend::Sqlite ? "SQLite" : "PostgreSQL");
}

// The folder is declared before the URL, so it already exists when the file path is built here.
TestDatabase::TestDatabase(Backend backend) : backend(backend) {
    url = backend == Backend::Sqlite ? "sqlite:" + folder.File("leaderboard.sqlite")
                                     : PostgresCluster::Shared().CreateDatabase();
}

void TestDatabase::Exec(const std::string& sql) const {
    if (backend == Backend::Postgres) {
        pqxx::connection connection(url);
        // A nontransaction has no commit step: what the SQL changes stays after the connection
        // closes.
        pqxx::nontransaction(connection).exec(sql);
        return;
    }
    // Drops the seven characters of "sqlite:", so "sqlite:/tmp/a" opens "/tmp/a".
    const SqliteHandle db = OpenSqlite(url.substr(7));
    char* error = nullptr;
    if (sqlite3_exec(db.get(), sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "failed";
        sqlite3_free(error);
        throw std::runtime_error(message);
    }
}

std::string TestDatabase::Query(const std::string& sql) const {
    if (backend == Backend::Postgres) {
        pqxx::connection connection(url);
        // exec1 throws unless exactly one row comes back; the SQLite branch below takes the first
        // of several.
        return pqxx::nontransaction(connection).exec1(sql)[0].c_str();
    }
    const SqliteHandle db = OpenSqlite(url.substr(7));
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db.get(), sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db.get()));
    std::string value;
    // No row or a NULL column leaves the value empty.
    if (sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_text(stmt, 0))
        value = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    sqlite3_finalize(stmt);
    return value;
}
