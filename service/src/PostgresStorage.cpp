#include "PostgresStorage.h"

#include "Log.h"
#include "Secret.h"

#include <poll.h>
#include <pqxx/pqxx>

#include <iterator>
#include <optional>
#include <string>

namespace {

// The same history as the SQLite schema: each step brings the schema from the version before
// it to its own number.
const char* const kSteps[] = {
    R"(CREATE TABLE schema_version (version INTEGER NOT NULL);
       CREATE TABLE players (
           number BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
           device_id TEXT NOT NULL UNIQUE,
           secret TEXT NOT NULL UNIQUE);
       CREATE TABLE entries (
           id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
           player BIGINT NOT NULL REFERENCES players (number),
           level SMALLINT NOT NULL CHECK (level BETWEEN 0 AND 7),
           score DOUBLE PRECISION NOT NULL);
       CREATE INDEX entries_by_level ON entries (level, score, id);)",
    R"(CREATE TABLE best (
           level SMALLINT NOT NULL,
           player BIGINT NOT NULL REFERENCES players (number),
           score DOUBLE PRECISION NOT NULL,
           entry BIGINT NOT NULL REFERENCES entries (id),
           PRIMARY KEY (level, player));
       CREATE INDEX best_ranking ON best (level, score, entry) INCLUDE (player);
       INSERT INTO best (level, player, score, entry)
           SELECT DISTINCT ON (level, player) level, player, score, id FROM entries
           ORDER BY level, player, score, id;
       DROP INDEX entries_by_level;)",
    R"(CREATE INDEX entries_by_player ON entries (player, id);
       DELETE FROM entries WHERE id NOT IN (SELECT entry FROM best) AND id IN (
           SELECT id FROM (SELECT id, ROW_NUMBER() OVER (PARTITION BY player ORDER BY id DESC)
                           AS age FROM entries) AS aged
           WHERE age > 50);)",
};
static_assert(std::size(kSteps) == Storage::kSchemaVersion);
static_assert(Storage::kRecentEntries == 50, "the last step prunes to 50");

// Held while a process upgrades the schema, so that services starting together take turns.
constexpr long long kMigrationLock = 0x4c54'4c42;

void Migrate(pqxx::connection& connection) {
    pqxx::work work(connection);
    work.exec_params("SELECT pg_advisory_xact_lock($1)", kMigrationLock);
    int version = 0;
    if (work.exec1("SELECT to_regclass('schema_version') IS NOT NULL")[0].as<bool>()) {
        const pqxx::result rows = work.exec("SELECT version FROM schema_version");
        if (!rows.empty()) version = rows[0][0].as<int>();
    }
    if (version > Storage::kSchemaVersion)
        throw StorageError("the database has schema version " + std::to_string(version) +
                           ", newer than this service's " +
                           std::to_string(Storage::kSchemaVersion));
    for (; version < Storage::kSchemaVersion; ++version) {
        work.exec(kSteps[version]);
        work.exec("DELETE FROM schema_version");
        work.exec_params("INSERT INTO schema_version (version) VALUES ($1)", version + 1);
    }
    work.commit();
}

} // namespace

class PostgresStorage::Connection {
  public:
    // A connection to a read-only replica neither upgrades the schema nor writes.
    Connection(const std::string& url, bool toReplica) : connection(url) {
        connection.prepare("ranking", "SELECT player, score FROM best WHERE level = $1::smallint "
                                      "ORDER BY score, entry LIMIT $2::integer");
        if (toReplica) return;
        Migrate(connection);
        connection.prepare("by_device", "SELECT number, secret FROM players WHERE device_id = $1");
        connection.prepare("add_player", "INSERT INTO players (device_id, secret) VALUES ($1, $2) "
                                         "ON CONFLICT (device_id) DO NOTHING RETURNING number, "
                                         "secret");
        // One statement: find the player, record the entry, keep it when it is the best.
        connection.prepare(
            "update_level",
            "WITH p AS (SELECT number FROM players WHERE secret = $1::text), "
            "e AS (INSERT INTO entries (player, level, score) "
            "      SELECT number, $2::smallint, $3::double precision FROM p "
            "      RETURNING id, player, level, score), "
            "b AS (INSERT INTO best (level, player, score, entry) "
            "      SELECT level, player, score, id FROM e ON CONFLICT (level, player) "
            "      DO UPDATE SET score = excluded.score, entry = excluded.entry "
            "      WHERE excluded.score < best.score) "
            "SELECT id, player FROM e");
        connection.prepare(
            "prune", "DELETE FROM entries WHERE player = $1 AND id <= (SELECT id FROM entries "
                     "WHERE player = $1 ORDER BY id DESC OFFSET $2 LIMIT 1) AND NOT EXISTS "
                     "(SELECT 1 FROM best WHERE best.entry = entries.id)");
    }

    // True when the server has closed this idle connection, as it does to every connection
    // when it stops or restarts: it sent its farewell or the end of the stream, while an idle
    // connection of the service gets nothing. Found before a statement is sent, such a
    // connection is replaced without any doubt whether the statement ran.
    bool ClosedByServer() const {
        pollfd socket{connection.sock(), POLLIN, 0};
        return socket.fd < 0 || poll(&socket, 1, 0) != 0;
    }

    pqxx::connection connection;
};

// Runs `work` on a pooled connection that the server has not closed. Database faults come out
// as StorageError; a connection that broke on the way is not given back to the pool. When it
// broke while `work` ran, `work` is run once more on a fresh connection if `again` is Retry:
// for reads, and for writes that change nothing when run twice.
template <class Work> auto PostgresStorage::Use(Pool<Connection>& pool, Again again, Work work) {
    try {
        for (int attempt = 1;; ++attempt) {
            auto lease = Open(pool);
            try {
                return work(lease->connection);
            } catch (const pqxx::broken_connection&) {
                lease.Discard();
                if (again == Again::Never || attempt == 2) throw;
            }
        }
    } catch (const pqxx::failure& e) {
        throw StorageError(e.what());
    } catch (const pqxx::usage_error& e) {
        throw StorageError(e.what());
    }
}

Pool<PostgresStorage::Connection>::Lease PostgresStorage::Open(Pool<Connection>& pool) {
    for (;;) {
        auto lease = pool.Acquire();
        if (!lease->ClosedByServer()) return lease;
        lease.Discard();
    }
}

PostgresStorage::PostgresStorage(const std::string& url, int connections,
                                 const std::string& replicaUrl)
    : url(url), replicaUrl(replicaUrl),
      primary([this] { return std::make_unique<Connection>(this->url, false); },
              static_cast<std::size_t>(connections)) {
    if (!replicaUrl.empty())
        replica.emplace([this] { return std::make_unique<Connection>(this->replicaUrl, true); },
                        static_cast<std::size_t>(connections));
    // Connects, and upgrades the schema, now, so that a fault shows at start.
    Use(primary, Again::Never, [](pqxx::connection&) { return 0; });
    Use(Readers(), Again::Never, [](pqxx::connection&) { return 0; });
}

Pool<PostgresStorage::Connection>& PostgresStorage::Readers() {
    return replica ? *replica : primary;
}

PostgresStorage::~PostgresStorage() = default;

Player PostgresStorage::Login(const std::string& deviceId) {
    // A login run twice finds the player the first run made.
    return Use(primary, Again::Retry, [&](pqxx::connection& connection) {
        pqxx::nontransaction tx(connection);
        pqxx::result rows = tx.exec_prepared("by_device", deviceId);
        // Another service process may add the same device between the two statements; the
        // insert then adds nothing and the second look finds its row.
        if (rows.empty()) rows = tx.exec_prepared("add_player", deviceId, NewSecret());
        if (rows.empty()) rows = tx.exec_prepared("by_device", deviceId);
        if (rows.empty()) throw StorageError("a new player was not stored");
        return Player{rows[0][0].as<long long>(), rows[0][1].as<std::string>()};
    });
}

std::optional<StoredEntry> PostgresStorage::UpdateLevel(const std::string& userId, int level,
                                                        double score) {
    // An update run twice would store its entry twice: it is not run again.
    return Use(primary, Again::Never,
               [&](pqxx::connection& connection) -> std::optional<StoredEntry> {
                   pqxx::nontransaction tx(connection);
                   const pqxx::result rows = tx.exec_prepared("update_level", userId, level, score);
                   if (rows.empty()) return std::nullopt;
                   const auto player = rows[0][1].as<long long>();
                   try {
                       tx.exec_prepared("prune", player, kRecentEntries);
                   } catch (const pqxx::sql_error& e) {
                       // The entry is stored; what was not pruned now goes with the next update.
                       LogLine(std::string("could not prune old entries: ") + e.what());
                   }
                   return StoredEntry{rows[0][0].as<long long>(), level, score};
               });
}

std::vector<RankRow> PostgresStorage::Leaderboard(int level, int limit) {
    return Use(Readers(), Again::Retry, [&](pqxx::connection& connection) {
        pqxx::nontransaction tx(connection);
        std::vector<RankRow> rows;
        for (const pqxx::row& row : tx.exec_prepared("ranking", level, limit))
            rows.push_back({row[0].as<long long>(), row[1].as<double>()});
        return rows;
    });
}

bool PostgresStorage::Ping() {
    const auto answers = [this](Pool<Connection>& pool) {
        try {
            return Use(pool, Again::Retry, [](pqxx::connection& connection) {
                pqxx::nontransaction tx(connection);
                return tx.exec1("SELECT 1")[0].as<int>() == 1;
            });
        } catch (const StorageError&) {
            return false;
        }
    };
    return answers(primary) && answers(Readers());
}
