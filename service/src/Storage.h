#pragma once
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// A player as the service knows it: the public number shown on the boards and the secret user
// id that only its device holds and that authorises its score updates.
struct Player {
    long long number = 0;
    std::string userId;
};

// One score as recorded by an update.
struct StoredEntry {
    long long levelId = 0;
    int level = 0;
    double score = 0;
};

// One row of a ranking: a player's public number and best score.
struct RankRow {
    long long player = 0;
    double score = 0;
};

// Raised when the database cannot be reached or refuses a statement.
class StorageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Where players and scores are kept. Implementations are safe to call from several threads at
// once and keep nothing in memory that another service process sharing the database could miss.
class Storage {
  public:
    // The schema this build writes; older databases are upgraded when opened.
    static constexpr int kSchemaVersion = 3;
    // Entries kept of each player besides its best per level kind: the most recent, for a
    // look at what was sent lately. Older ones are deleted as new ones come.
    static constexpr int kRecentEntries = 50;

    virtual ~Storage() = default;

    // The player of this device, created with a fresh secret on its first login.
    virtual Player Login(const std::string& deviceId) = 0;
    // Records a score for the player holding `userId` and keeps it as that player's best for the
    // level when it is lower than the best so far, deleting that player's entries past the
    // kRecentEntries most recent that are no best. Nothing when no player holds that secret.
    virtual std::optional<StoredEntry> UpdateLevel(const std::string& userId, int level,
                                                   double score) = 0;
    // Each player's best score for `level`, lowest first; equal scores in the order they were
    // reached. At most `limit` rows.
    virtual std::vector<RankRow> Leaderboard(int level, int limit) = 0;
    // True when the database answers.
    virtual bool Ping() = 0;
    // The size of a SQLite database's write-ahead log; nothing for other databases.
    virtual std::optional<long long> WalBytes() { return std::nullopt; }
};

// Opens "sqlite:PATH" or "postgresql://..." (also "postgres://..."), creating or upgrading the
// schema, with at most `connections` connections in use at once. A PostgreSQL database may
// have a read-only replica to read the rankings from; a SQLite one empties its write-ahead log
// past `walLimitBytes`. Throws StorageError.
std::unique_ptr<Storage> OpenStorage(const std::string& url, int connections,
                                     const std::string& replicaUrl = "",
                                     long long walLimitBytes = 64ll << 20);
