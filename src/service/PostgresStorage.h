#pragma once
#include "Pool.h"
#include "Storage.h"

#include <string>

// Players and scores in a PostgreSQL database, which any number of service processes on any
// number of machines may share: every call is one statement that commits on its own, and the
// service keeps nothing between calls. A connection that breaks is dropped and made again on
// the next call.
class PostgresStorage : public Storage {
  public:
    // `url` is a libpq connection string or URI.
    PostgresStorage(const std::string& url, int connections);
    ~PostgresStorage() override;

    Player Login(const std::string& deviceId) override;
    std::optional<StoredEntry> UpdateLevel(const std::string& userId, int level,
                                           double score) override;
    std::vector<RankRow> Leaderboard(int level, int limit) override;
    bool Ping() override;

  private:
    class Connection;
    template <class Work> auto Use(Work work);

    std::string url;
    Pool<Connection> pool;
};
