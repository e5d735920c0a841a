#pragma once
#include "Pool.h"
#include "Storage.h"
#include "WalCheckpointer.h"

#include <memory>
#include <mutex>
#include <string>

// Players and scores in one SQLite file in WAL mode, so that readers never wait for the writer.
// Each update is committed before it is acknowledged; with synchronous=NORMAL a commit survives
// the service being killed, though not the machine losing power before the next checkpoint.
// Writers of this process take turns on a mutex instead of meeting in SQLite's busy handler,
// which sleeps; other processes on the same file are waited for up to a few seconds. The log
// is copied back into the file by a thread of its own, never by a writer, and emptied when it
// grows past a limit, so that a burst of writes cannot fill the disk.
class SqliteStorage : public Storage {
  public:
    // ":memory:" keeps everything in memory, on a single connection. The write-ahead log is
    // emptied whenever it grows past `walLimitBytes`.
    SqliteStorage(const std::string& path, int connections, long long walLimitBytes);
    ~SqliteStorage() override;

    Player Login(const std::string& deviceId) override;
    std::optional<StoredEntry> UpdateLevel(const std::string& userId, int level,
                                           double score) override;
    std::vector<RankRow> Leaderboard(int level, int limit) override;
    bool Ping() override;
    std::optional<long long> WalBytes() override;

  private:
    class Connection;

    std::string path;
    long long walLimitBytes;
    std::mutex writeMutex;
    std::unique_ptr<WalCheckpointer> checkpointer; // none in memory
    Pool<Connection> pool;
};
