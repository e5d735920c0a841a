#pragma once
#include "Pool.h"
#include "Storage.h"

#include <optional>
#include <string>

// Players and scores in a PostgreSQL database, which any number of service processes on any
// number of machines may share: every call is one statement that commits on its own, and the
// service keeps nothing between calls. Rankings may be read from a read-only replica instead,
// the rest always goes to the primary. A connection that breaks is dropped and made again on
// the next call.
class PostgresStorage : public Storage {
  public:
    // The URLs are libpq connection strings or URIs; an empty `replicaUrl` reads rankings from
    // the primary too.
    PostgresStorage(const std::string& url, int connections, const std::string& replicaUrl = "");
    ~PostgresStorage() override;

    Player Login(const std::string& deviceId) override;
    std::optional<StoredEntry> UpdateLevel(const std::string& userId, int level,
                                           double score) override;
    std::vector<RankRow> Leaderboard(int level, int limit) override;
    bool Ping() override;

  private:
    class Connection;
    template <class Work> auto Use(Pool<Connection>& pool, Work work);
    Pool<Connection>& Readers();

    std::string url, replicaUrl;
    Pool<Connection> primary;
    std::optional<Pool<Connection>> replica;
};
