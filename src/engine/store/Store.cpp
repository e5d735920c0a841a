#include "engine/store/Store.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <pwd.h>
#include <string_view>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char* const kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK (type IN "
    "('int','float','string')), value NOT NULL)";

// What pragma_table_info reports for the table above, as "name|type|notnull|pk".
const std::vector<std::string> kPrefsColumns = {"key|TEXT|0|1", "type|TEXT|1|0", "value||1|0"};

// How long a statement waits for another connection's lock before giving up.
const int kBusyTimeoutMs = 1000;

// Files SQLite keeps beside a database; they belong to it and move with it.
const char* const kCompanions[] = {"", "-wal", "-shm", "-journal"};

// Resets a statement when leaving scope, so it holds no lock or read snapshot between calls.
class ResetOnExit {
  public:
    explicit ResetOnExit(sqlite3_stmt* s) : stmt(s) {}
    ~ResetOnExit() {
        if (!stmt) return; // a store that is not open has no statements
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
    ResetOnExit(const ResetOnExit&) = delete;
    ResetOnExit& operator=(const ResetOnExit&) = delete;

  private:
    sqlite3_stmt* stmt;
};

std::string ErrorText(sqlite3* db, int rc) {
    return db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
}

// Runs one statement without parameters to the end. Each result row is put in `rows` as its
// columns joined by '|'.
int Run(sqlite3* db, const char* sql, std::vector<std::string>* rows = nullptr) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rows) rows->clear();
    while (rc == SQLITE_OK && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        rc = SQLITE_OK;
        if (!rows) continue;
        std::string row;
        for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
            if (i > 0) row += '|';
            const unsigned char* text = sqlite3_column_text(stmt, i);
            if (text) row += reinterpret_cast<const char*>(text);
        }
        rows->push_back(std::move(row));
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

bool IsCorruption(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

bool Exists(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

bool AnyExists(const std::string& base) {
    for (const char* suffix : kCompanions) {
        if (Exists(base + suffix)) return true;
    }
    return false;
}

// "<file>.corrupt-YYYYMMDD-HHMMSS", with "-2", "-3", ... added when that name is taken.
std::string AsideName(const std::string& file) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = file + ".corrupt-" + stamp;
    std::string name = base;
    for (int n = 2; AnyExists(name); ++n)
        name = base + "-" + std::to_string(n);
    return name;
}

// False for a non-empty regular file that does not start with the SQLite header. Anything else
// (an empty or missing file, a folder, ":memory:") is left for SQLite to judge.
bool LooksLikeSqlite(const std::string& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec) || fs::file_size(file, ec) == 0 || ec) return true;
    static const char header[] = "SQLite format 3"; // 16 bytes with its terminating zero
    char start[sizeof header] = {};
    std::ifstream in(file, std::ios::binary);
    if (!in) return true; // unreadable: SQLite reports why
    in.read(start, sizeof start);
    return in.gcount() == sizeof start && std::equal(start, start + sizeof start, header);
}

// Why nothing could be saved in `folder`, or empty when it can be written. SQLite keeps its
// journal beside the file, so a folder that cannot be written makes every save fail, and
// SQLite would blame a read-only database.
std::string FolderProblem(const fs::path& folder) {
    const fs::path checked = folder.empty() ? fs::path(".") : folder;
    if (access(checked.c_str(), W_OK | X_OK) == 0) return "";
    return "its folder " + checked.string() + " is not writable: " + std::strerror(errno);
}

// The rows of an integrity check on one line: its "*** in database main ***" heading
// dropped, the first problem given in full and the others counted.
std::string IntegrityProblem(const std::vector<std::string>& rows) {
    if (rows.empty()) return "no answer";
    std::string first;
    std::string_view rest = rows[0];
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        if (!line.empty() && !line.starts_with("*** "))
            first += (first.empty() ? "" : "; ") + std::string(line);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    if (first.empty()) first = rows[0];
    if (rows.size() > 1) first += " (and " + std::to_string(rows.size() - 1) + " more)";
    return first;
}

std::string HomeDir() {
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir) {
        return found->pw_dir;
    }
    return "";
}

void BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    // SQLITE_STATIC: the text outlives the statement's use, which ends at ResetOnExit.
    sqlite3_bind_text64(stmt, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// Looks `key` up with the prepared "SELECT type, value" statement. True when the row exists and
// its type is `type` (any type when `type` is empty); the value is then column 1.
bool Lookup(sqlite3* db, sqlite3_stmt* stmt, const std::string& key, std::string_view type) {
    if (!stmt) return false;
    BindText(stmt, 1, key);
    int rc = sqlite3_step(stmt);
    if (rc == SQLITE_DONE) return false;
    if (rc != SQLITE_ROW) {
        Log::Error("Store: cannot read \"" + key + "\": " + ErrorText(db, rc));
        return false;
    }
    if (type.empty()) return true;
    const unsigned char* stored = sqlite3_column_text(stmt, 0);
    return stored && type == reinterpret_cast<const char*>(stored);
}

} // namespace

Store::~Store() {
    Close();
}

bool Store::Open(const std::string& path) {
    Close();
    filePath = path;
    std::string failure;
    if (path.empty()) {
        failure = "empty path";
    } else {
        const fs::path folder = fs::path(path).parent_path();
        std::error_code ec;
        if (!folder.empty()) fs::create_directories(folder, ec);
        if (ec) {
            failure = "cannot create folder " + folder.string() + ": " + ec.message();
        } else if (path != ":memory:") {
            failure = FolderProblem(folder);
        }
    }
    if (failure.empty()) {
        Attempt attempt = Connect(path);
        if (attempt.status == Status::Corrupt) attempt = Recover(path, attempt.reason);
        if (attempt.status == Status::Ok) {
            Log::Info("Store: opened " + path);
            return true;
        }
        failure = attempt.reason;
    }
    Log::Error("Store: cannot open " + path + " (" + failure +
               "); keeping settings in memory, they will not be saved");
    FallBackToMemory();
    return false;
}

void Store::Close() {
    for (sqlite3_stmt** stmt : {&getStmt, &setStmt, &deleteStmt, &deleteAllStmt}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    if (db && sqlite3_close(db) != SQLITE_OK) {
        Log::Error("Store: closing " + filePath + ": " + sqlite3_errmsg(db));
    }
    db = nullptr;
    filePath.clear();
    scopedKeys.clear();
    scope.clear();
}

Store::Attempt Store::Connect(const std::string& file) {
    // A file that is plainly not SQLite is never handed to SQLite, which would otherwise
    // rebuild or delete the -wal and -shm files lying beside it.
    if (!LooksLikeSqlite(file)) return {Status::Corrupt, "not an SQLite file"};
    sqlite3* handle = nullptr;
    int rc =
        sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Only damage inside the file counts as corruption. Anything else (no permission, a lock
    // held by another program, a folder in the way) leaves the file alone.
    auto fail = [&](int code, std::string reason) {
        sqlite3_close(handle);
        return Attempt{IsCorruption(code) ? Status::Corrupt : Status::Failed, std::move(reason)};
    };
    if (rc != SQLITE_OK) return fail(rc, ErrorText(handle, rc));
    sqlite3_busy_timeout(handle, kBusyTimeoutMs);
    // Until the file has passed the checks, closing must not fold the -wal into it (nor delete
    // the -wal): a bad file is kept exactly as it was found.
    sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (sqlite3_db_readonly(handle, "main") == 1)
        return fail(SQLITE_READONLY, "the file is read-only");

    std::vector<std::string> rows;
    rc = Run(handle, "PRAGMA quick_check", &rows);
    if (rc != SQLITE_OK) return fail(rc, ErrorText(handle, rc));
    if (rows != std::vector<std::string>{"ok"}) {
        return fail(SQLITE_CORRUPT, "integrity check: " + IntegrityProblem(rows));
    }

    // Check the table before writing anything, so a foreign file is kept as it was.
    rc = Run(handle, "SELECT type FROM sqlite_master WHERE name = 'prefs'", &rows);
    if (rc != SQLITE_OK) return fail(rc, ErrorText(handle, rc));
    if (!rows.empty()) {
        if (rows[0] != "table") return fail(SQLITE_CORRUPT, "prefs is a " + rows[0]);
        rc = Run(handle, "SELECT name, type, \"notnull\", pk FROM pragma_table_info('prefs')",
                 &rows);
        if (rc != SQLITE_OK) return fail(rc, ErrorText(handle, rc));
        if (rows != kPrefsColumns) return fail(SQLITE_CORRUPT, "prefs table has the wrong columns");
    } else {
        // Another program's database: it is neither changed nor moved aside.
        rc = Run(handle, "SELECT name FROM sqlite_master LIMIT 1", &rows);
        if (rc != SQLITE_OK) return fail(rc, ErrorText(handle, rc));
        if (!rows.empty())
            return fail(SQLITE_CANTOPEN,
                        "it is another program's database, with no prefs table; left as it is");
    }

    sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    // WAL with synchronous=NORMAL: a commit is one append to the log with no fsync, and a
    // committed write survives the process being killed (only a power cut can lose the last
    // few commits).
    rc = Run(handle, "PRAGMA journal_mode = WAL", &rows);
    if (rc != SQLITE_OK) return fail(rc, ErrorText(handle, rc));
    if (rows.empty() || (rows[0] != "wal" && rows[0] != "memory")) {
        Log::Warn("Store: " + file + " cannot use WAL mode; writes will be slower");
    }
    rc = Run(handle, "PRAGMA synchronous = NORMAL");
    if (rc == SQLITE_OK) rc = Run(handle, kCreateTable);
    if (rc != SQLITE_OK) return fail(rc, ErrorText(handle, rc));

    struct Prepared {
        sqlite3_stmt** stmt;
        const char* sql;
    };
    const Prepared statements[] = {
        {&getStmt, "SELECT type, value FROM prefs WHERE key = ?1"},
        {&setStmt, "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
                   "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value"},
        {&deleteStmt, "DELETE FROM prefs WHERE key = ?1"},
        {&deleteAllStmt, "DELETE FROM prefs"},
    };
    for (const Prepared& p : statements) {
        rc = sqlite3_prepare_v3(handle, p.sql, -1, SQLITE_PREPARE_PERSISTENT, p.stmt, nullptr);
        if (rc != SQLITE_OK) {
            std::string reason = ErrorText(handle, rc);
            for (const Prepared& done : statements) {
                sqlite3_finalize(*done.stmt);
                *done.stmt = nullptr;
            }
            return fail(rc, reason);
        }
    }
    db = handle;
    return {Status::Ok, ""};
}

Store::Attempt Store::Recover(const std::string& file, const std::string& reason) {
    const std::string aside = AsideName(file);
    for (const char* suffix : kCompanions) {
        const std::string from = file + suffix;
        if (!Exists(from)) continue;
        std::error_code ec;
        fs::rename(from, aside + suffix, ec);
        if (ec) {
            return {Status::Failed, "not a readable store (" + reason + ") and moving " + from +
                                        " aside failed: " + ec.message()};
        }
    }
    Log::Warn("Store: " + file + " is not a readable store (" + reason + "); moved it to " + aside +
              " and started a fresh store");
    Attempt fresh = Connect(file);
    if (fresh.status == Status::Corrupt) fresh.status = Status::Failed;
    return fresh;
}

void Store::FallBackToMemory() {
    filePath = ":memory:";
    Attempt attempt = Connect(filePath);
    if (attempt.status != Status::Ok) {
        Log::Error("Store: cannot open a store in memory either: " + attempt.reason);
    }
}

Store& Store::Shared() {
    static Store store;
    return store;
}

std::string Store::DefaultPath() {
    // A relative XDG_DATA_HOME is invalid by the XDG rules and ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    fs::path base;
    if (xdg && *xdg && fs::path(xdg).is_absolute()) {
        base = xdg;
    } else {
        base = fs::path(HomeDir()) / ".local" / "share";
    }
    return (base / "lettertrain" / "store.sqlite").string();
}

int Store::GetInt(const std::string& asked, int def) const {
    const std::string key = StoredKey(asked);
    ResetOnExit reset(getStmt);
    if (!Lookup(db, getStmt, key, "int") || sqlite3_column_type(getStmt, 1) != SQLITE_INTEGER) {
        return def;
    }
    sqlite3_int64 value = sqlite3_column_int64(getStmt, 1);
    return value >= INT_MIN && value <= INT_MAX ? static_cast<int>(value) : def;
}

float Store::GetFloat(const std::string& asked, float def) const {
    const std::string key = StoredKey(asked);
    ResetOnExit reset(getStmt);
    if (!Lookup(db, getStmt, key, "float")) return def;
    int columnType = sqlite3_column_type(getStmt, 1);
    if (columnType != SQLITE_FLOAT && columnType != SQLITE_INTEGER) return def;
    double value = sqlite3_column_double(getStmt, 1);
    // A finite value beyond float's range cannot have come from SetFloat.
    if (std::isfinite(value) && std::fabs(value) > FLT_MAX) return def;
    return static_cast<float>(value);
}

std::string Store::GetString(const std::string& asked, const std::string& def) const {
    const std::string key = StoredKey(asked);
    ResetOnExit reset(getStmt);
    if (!Lookup(db, getStmt, key, "string") || sqlite3_column_type(getStmt, 1) != SQLITE_TEXT) {
        return def;
    }
    const char* text = reinterpret_cast<const char*>(sqlite3_column_text(getStmt, 1));
    return std::string(text, static_cast<size_t>(sqlite3_column_bytes(getStmt, 1)));
}

bool Store::HasKey(const std::string& asked) const {
    const std::string key = StoredKey(asked);
    ResetOnExit reset(getStmt);
    return Lookup(db, getStmt, key, "");
}

std::string Store::TypeOf(const std::string& asked) const {
    const std::string key = StoredKey(asked);
    ResetOnExit reset(getStmt);
    if (!Lookup(db, getStmt, key, "")) return {};
    const unsigned char* type = sqlite3_column_text(getStmt, 0);
    return type ? reinterpret_cast<const char*>(type) : "";
}

std::vector<Store::Entry> Store::Entries() const {
    std::vector<Entry> entries;
    if (!db) return entries;
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs ORDER BY key", -1, &stmt,
                                nullptr);
    auto text = [&](int column) {
        const unsigned char* t = sqlite3_column_text(stmt, column);
        return std::string(t ? reinterpret_cast<const char*>(t) : "",
                           static_cast<size_t>(sqlite3_column_bytes(stmt, column)));
    };
    while (rc == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
        entries.push_back({text(0), text(1), text(2)});
    sqlite3_finalize(stmt);
    return entries;
}

bool Store::Writable(const char* what, const std::string& key) const {
    if (db) return true;
    Log::Warn(std::string("Store: ") + what + " \"" + key + "\" on a store that is not open");
    return false;
}

void Store::BindSet(const std::string& key, const char* type) {
    BindText(setStmt, 1, key);
    BindText(setStmt, 2, type);
}

void Store::Commit(sqlite3_stmt* stmt, const std::string& key) {
    // Outside a transaction each statement commits on its own before step returns.
    int rc = sqlite3_step(stmt);
    if (rc != SQLITE_DONE) Log::Error("Store: cannot save \"" + key + "\": " + ErrorText(db, rc));
}

void Store::SetInt(const std::string& asked, int value) {
    const std::string key = StoredKey(asked);
    if (!Writable("SetInt", key)) return;
    ResetOnExit reset(setStmt);
    BindSet(key, "int");
    sqlite3_bind_int(setStmt, 3, value);
    Commit(setStmt, key);
}

void Store::SetFloat(const std::string& asked, float value) {
    const std::string key = StoredKey(asked);
    if (!Writable("SetFloat", key)) return;
    if (std::isnan(value)) {
        Log::Warn("Store: SetFloat \"" + key + "\" with NaN ignored");
        return;
    }
    ResetOnExit reset(setStmt);
    BindSet(key, "float");
    sqlite3_bind_double(setStmt, 3, static_cast<double>(value));
    Commit(setStmt, key);
}

void Store::SetString(const std::string& asked, const std::string& value) {
    const std::string key = StoredKey(asked);
    if (!Writable("SetString", key)) return;
    ResetOnExit reset(setStmt);
    BindSet(key, "string");
    BindText(setStmt, 3, value);
    Commit(setStmt, key);
}

void Store::DeleteKey(const std::string& asked) {
    const std::string key = StoredKey(asked);
    if (!Writable("DeleteKey", key)) return;
    ResetOnExit reset(deleteStmt);
    BindText(deleteStmt, 1, key);
    Commit(deleteStmt, key);
}

void Store::SetScopedKeys(std::vector<std::string> keys) {
    scopedKeys = std::move(keys);
}

std::string Store::StoredKey(const std::string& key) const {
    if (scope.empty()) return key;
    for (const std::string& scoped : scopedKeys) {
        if (key == scoped || (scoped.ends_with('.') && key.starts_with(scoped))) return scope + key;
    }
    return key;
}

void Store::DeleteKeysStartingWith(const std::string& prefix) {
    if (prefix.empty() || !Writable("DeleteKeysStartingWith", prefix)) return;
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, "DELETE FROM prefs WHERE substr(key, 1, length(?1)) = ?1", -1,
                                &stmt, nullptr);
    if (rc == SQLITE_OK) {
        BindText(stmt, 1, prefix);
        rc = sqlite3_step(stmt);
    }
    if (rc != SQLITE_DONE)
        Log::Error("Store: cannot delete the keys of \"" + prefix + "\": " + ErrorText(db, rc));
    sqlite3_finalize(stmt);
}

void Store::DeleteAll() {
    if (!Writable("DeleteAll", "*")) return;
    ResetOnExit reset(deleteAllStmt);
    Commit(deleteAllStmt, "*");
}
