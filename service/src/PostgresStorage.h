#pragma once
#include "Pool.h"
#include "Storage.h"

#include <optional>
#include <string>

// Players and scores in a PostgreSQL database, which any number of service processes on any
// number of machines may share: every statement commits on its own, and the storage keeps
// nothing between calls. Rankings may be read from a read-only replica instead,
// the rest always goes to the primary. A connection that breaks is dropped and made again; the
// call it broke under is tried once more on a fresh connection when that is safe.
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
    enum class Again { Never, Retry };
    template <class Work> auto Use(Pool<Connection>& pool, Again again, Work work);
    // A pooled connection that the server has not closed.
    static Pool<Connection>::Lease Open(Pool<Connection>& pool);
    Pool<Connection>& Readers();

    std::string url, replicaUrl;
    Pool<Connection> primary;
    std::optional<Pool<Connection>> replica;
};
