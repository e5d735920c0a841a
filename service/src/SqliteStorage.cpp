#include "SqliteStorage.h"

#include "Secret.h"
#include "SqliteFile.h"

#include <sqlite3.h>

#include <filesystem>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

namespace {

// Each step brings the schema from the version before it to its own number (the first step
// makes version 1). Version 1 kept only players and their entries and ranked them by grouping
// all entries; version 2 keeps each player's best entry per level, so that a ranking reads a
// hundred index rows however many scores were sent.
const char* const kSteps[] = {
    R"(CREATE TABLE schema_version (version INTEGER NOT NULL);
       CREATE TABLE players (
           number INTEGER PRIMARY KEY,
           device_id TEXT NOT NULL UNIQUE,
           secret TEXT NOT NULL UNIQUE);
       CREATE TABLE entries (
           id INTEGER PRIMARY KEY,
           player INTEGER NOT NULL REFERENCES players (number),
           level INTEGER NOT NULL CHECK (level BETWEEN 0 AND 7),
           score REAL NOT NULL);
       CREATE INDEX entries_by_level ON entries (level, score, id);)",
    R"(CREATE TABLE best (
           level INTEGER NOT NULL,
           player INTEGER NOT NULL REFERENCES players (number),
           score REAL NOT NULL,
           entry INTEGER NOT NULL REFERENCES entries (id),
           PRIMARY KEY (level, player)) WITHOUT ROWID;
       CREATE INDEX best_ranking ON best (level, score, entry, player);
       INSERT INTO best (level, player, score, entry)
           SELECT level, player, score, MIN(id) FROM entries AS e
           WHERE score = (SELECT MIN(score) FROM entries AS m
                          WHERE m.level = e.level AND m.player = e.player)
           GROUP BY level, player;
       DROP INDEX entries_by_level;)",
    R"(CREATE INDEX entries_by_player ON entries (player, id);
       DELETE FROM entries WHERE id NOT IN (SELECT entry FROM best) AND id IN (
           SELECT id FROM (SELECT id, ROW_NUMBER() OVER (PARTITION BY player ORDER BY id DESC)
                           AS age FROM entries)
           WHERE age > 50);)",
};
// Step i makes version i + 1; a mismatch would send Migrate past the end of the array or leave a
// step unused.
static_assert(std::size(kSteps) == Storage::kSchemaVersion);
static_assert(Storage::kRecentEntries == 50, "the last step prunes to 50");

[[noreturn]] void Fail(sqlite3* db, const char* what) {
    throw StorageError(std::string(what) + ": " + sqlite3_errmsg(db));
}

// A statement prepared once for the life of its connection.
class Statement {
  public:
    Statement(sqlite3* db, const char* sql) : db(db) {
        if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK)
            Fail(db, "cannot prepare a statement");
    }
    ~Statement() { sqlite3_finalize(stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Binds the values to ?1, ?2, ... after clearing the previous run.
    template <class... Values> Statement& Bind(const Values&... values) {
        // SQLite refuses to bind to a statement that is still on a row.
        sqlite3_reset(stmt);
        [[maybe_unused]] int index = 0;
        (BindOne(++index, values), ...);
        return *this;
    }
    // True when a row is ready, false when the statement is done.
    bool Step() {
        const int rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) return true;
        if (rc != SQLITE_DONE) {
            // Copied before the reset, since the text belongs to the connection and later calls
            // may change it.
            const std::string message = sqlite3_errmsg(db);
            sqlite3_reset(stmt);
            throw StorageError("statement failed: " + message);
        }
        sqlite3_reset(stmt); // lets go of the read snapshot at once
        return false;
    }
    void Run() {
        while (Step()) {
        }
    }
    // Columns count from 0, unlike parameters, and can be read only between a Step that returned
    // true and the next reset.
    long long Int(int column) const { return sqlite3_column_int64(stmt, column); }
    double Real(int column) const { return sqlite3_column_double(stmt, column); }
    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
        return text ? std::string(text, sqlite3_column_bytes(stmt, column)) : std::string();
    }
    void Done() { sqlite3_reset(stmt); }

  private:
    void BindOne(int index, long long value) { Check(sqlite3_bind_int64(stmt, index, value)); }
    void BindOne(int index, int value) { Check(sqlite3_bind_int(stmt, index, value)); }
    void BindOne(int index, double value) { Check(sqlite3_bind_double(stmt, index, value)); }
    void BindOne(int index, const std::string& value) {
        // SQLITE_TRANSIENT has SQLite copy the text, which stays bound after the caller's string
        // is gone.
        Check(sqlite3_bind_text(stmt, index, value.data(), static_cast<int>(value.size()),
                                SQLITE_TRANSIENT));
    }
    void Check(int rc) {
        if (rc != SQLITE_OK) Fail(db, "cannot bind a value");
    }

    sqlite3* db;
    sqlite3_stmt* stmt = nullptr;
};

void Exec(sqlite3* db, const char* sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(db, sql);
}

// A write transaction that rolls back unless committed.
class WriteTransaction {
  public:
    // Takes the write lock at the start, so that no other writer can outdate what is read inside
    // before the write that follows it.
    explicit WriteTransaction(sqlite3* db) : db(db) { Exec(db, "BEGIN IMMEDIATE"); }
    ~WriteTransaction() {
        if (open) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;
    void Commit() {
        Exec(db, "COMMIT");
        // Reached only when COMMIT succeeded; after a failed one the destructor still rolls back.
        open = false;
    }

  private:
    sqlite3* db;
    bool open = true;
};

int ReadVersion(sqlite3* db) {
    // Preparing a SELECT on a missing table fails, so the catalogue is asked first; a new file
    // counts as version 0.
    Statement exists(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = "
                         "'schema_version'");
    if (!exists.Step()) return 0;
    exists.Done();
    Statement version(db, "SELECT version FROM schema_version");
    return version.Step() ? static_cast<int>(version.Int(0)) : 0;
}

// Brings the database up to this build's schema; several processes may try at once.
void Migrate(sqlite3* db) {
    if (ReadVersion(db) == Storage::kSchemaVersion) return;
    WriteTransaction transaction(db);
    // Read again under the lock, as another process may have upgraded the file since the first
    // look.
    int version = ReadVersion(db);
    if (version > Storage::kSchemaVersion)
        throw StorageError("the database has schema version " + std::to_string(version) +
                           ", newer than this service's " +
                           std::to_string(Storage::kSchemaVersion));
    // A version 1 file runs kSteps[1] and kSteps[2] and records 2, then 3. One transaction covers
    // all steps, so a failure leaves the old schema and number.
    for (; version < Storage::kSchemaVersion; ++version) {
        Exec(db, kSteps[version]);
        Exec(db, "DELETE FROM schema_version");
        Statement(db, "INSERT INTO schema_version (version) VALUES (?1)").Bind(version + 1).Run();
    }
    transaction.Commit();
}

} // namespace

class SqliteStorage::Connection {
  public:
    Connection(const std::string& path, long long walLimitBytes)
        : handle(OpenSqliteFile(path, kFlags, walLimitBytes)), db(handle.get()) {
        Exec(db, "PRAGMA synchronous = NORMAL");
        Exec(db, "PRAGMA foreign_keys = ON");
        Migrate(db);
        byDevice.emplace(db, "SELECT number, secret FROM players WHERE device_id = ?1");
        bySecret.emplace(db, "SELECT number FROM players WHERE secret = ?1");
        addPlayer.emplace(db, "INSERT INTO players (device_id, secret) VALUES (?1, ?2) "
                              "ON CONFLICT (device_id) DO NOTHING");
        addEntry.emplace(db, "INSERT INTO entries (player, level, score) VALUES (?1, ?2, ?3)");
        // An equal score keeps the older entry, and with it the earlier place in the ranking:
        // against a best of 500, another 500 changes nothing and 480 replaces it.
        keepBest.emplace(db, "INSERT INTO best (level, player, score, entry) "
                             "VALUES (?1, ?2, ?3, ?4) ON CONFLICT (level, player) DO UPDATE "
                             "SET score = excluded.score, entry = excluded.entry "
                             "WHERE excluded.score < best.score");
        // OFFSET 50 picks the 51st newest id: with entries 1 to 52 that is 2, so 1 and 2 go unless
        // they are bests. With 50 or fewer the subquery is NULL and nothing is deleted.
        prune.emplace(db, "DELETE FROM entries WHERE player = ?1 AND id <= (SELECT id FROM entries "
                          "WHERE player = ?1 ORDER BY id DESC LIMIT 1 OFFSET ?2) AND id NOT IN "
                          "(SELECT entry FROM best WHERE player = ?1)");
        ranking.emplace(db, "SELECT player, score FROM best WHERE level = ?1 "
                            "ORDER BY score, entry LIMIT ?2");
        ping.emplace(db, "SELECT version FROM schema_version");
    }

    std::optional<Player> FindByDevice(const std::string& deviceId) {
        if (!byDevice->Bind(deviceId).Step()) return std::nullopt;
        // Copied out before Done, after which the columns are no longer readable.
        Player player{byDevice->Int(0), byDevice->Text(1)};
        byDevice->Done();
        return player;
    }

  private:
    struct Close {
        void operator()(sqlite3* db) const { sqlite3_close(db); }
    };
    // Declared first, so that it is closed after the statements below are finalized, also
    // when the constructor fails half way.
    std::unique_ptr<sqlite3, Close> handle;

    // NOMUTEX turns off SQLite's own locking of the connection, so only one thread at a time may
    // use it.
    static constexpr int kFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;

  public:
    sqlite3* const db;
    std::optional<Statement> byDevice, bySecret, addPlayer, addEntry, keepBest, prune, ranking,
        ping;
};

// In SQLite each ":memory:" connection is a database of its own, hence the pool of one.
SqliteStorage::SqliteStorage(const std::string& path, int connections, long long walLimitBytes)
    : path(path), walLimitBytes(walLimitBytes),
      pool(
          [this] {
              // Uses the members, not the parameters, because this function may run after the
              // constructor has returned.
              auto connection = std::make_unique<Connection>(this->path, this->walLimitBytes);
              if (checkpointer) checkpointer->Watch(connection->db);
              return connection;
          },
          path == ":memory:" ? 1 : static_cast<std::size_t>(connections)) {
    if (path != ":memory:") {
        const std::filesystem::path folder = std::filesystem::path(path).parent_path();
        std::error_code ignored; // a folder that cannot be made shows up when opening
        if (!folder.empty()) std::filesystem::create_directories(folder, ignored);
        // Made after the folder, since it opens the file, and before the first Acquire, so that
        // this connection is watched too.
        checkpointer = std::make_unique<WalCheckpointer>(path, walLimitBytes, writeMutex);
    }
    pool.Acquire(); // opens and upgrades the database now, so that a fault shows at start
}

// Defined where Connection is complete. Members go in reverse order: the pool's connections close
// before the checkpointer that their hooks point to.
SqliteStorage::~SqliteStorage() = default;

Player SqliteStorage::Login(const std::string& deviceId) {
    auto c = pool.Acquire();
    if (auto player = c->FindByDevice(deviceId)) return *player;
    std::lock_guard lock(writeMutex);
    WriteTransaction transaction(c->db);
    // When the device was added by someone else since the lookup, this inserts nothing and the
    // read below returns the secret already stored, so both logins agree.
    c->addPlayer->Bind(deviceId, NewSecret()).Run();
    auto player = c->FindByDevice(deviceId);
    transaction.Commit();
    if (!player) throw StorageError("a new player was not stored");
    return *player;
}

std::optional<StoredEntry> SqliteStorage::UpdateLevel(const std::string& userId, int level,
                                                      double score) {
    auto c = pool.Acquire();
    if (!c->bySecret->Bind(userId).Step()) return std::nullopt;
    const long long player = c->bySecret->Int(0);
    // Without this the old snapshot would stay open, and BEGIN IMMEDIATE fails on one that another
    // writer has outdated.
    c->bySecret->Done();

    std::lock_guard lock(writeMutex);
    WriteTransaction transaction(c->db);
    c->addEntry->Bind(player, level, score).Run();
    // `id` is the rowid, and the value is kept per connection, so other connections' inserts
    // cannot change it.
    const long long entry = sqlite3_last_insert_rowid(c->db);
    c->keepBest->Bind(level, player, score, entry).Run();
    // Comes after keepBest, so that an old best just beaten is no longer spared.
    c->prune->Bind(player, kRecentEntries).Run();
    transaction.Commit();
    return StoredEntry{entry, level, score};
}

std::vector<RankRow> SqliteStorage::Leaderboard(int level, int limit) {
    auto c = pool.Acquire();
    std::vector<RankRow> rows;
    c->ranking->Bind(level, limit);
    while (c->ranking->Step())
        rows.push_back({c->ranking->Int(0), c->ranking->Real(1)});
    return rows;
}

std::optional<long long> SqliteStorage::WalBytes() {
    if (!checkpointer) return std::nullopt;
    return WalFileBytes(path);
}

// A connection that cannot be opened also counts as no answer.
bool SqliteStorage::Ping() {
    try {
        auto c = pool.Acquire();
        const bool answered = c->ping->Bind().Step();
        c->ping->Done();
        return answered;
    } catch (const StorageError&) {
        return false;
    }
}
