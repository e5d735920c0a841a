#pragma once
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

// Copies the write-ahead log of a SQLite database back into the database file on a thread of
// its own. SQLite would otherwise do it inside the commit that fills the log, while that writer
// holds the write lock, and the copy ends with an fsync: every other update would wait for it.
// A passive checkpoint here waits for nobody and blocks nobody. But the log starts again from
// its beginning only at a moment when no reader still uses it, which under steady reads and
// writes may never come: once the log file passes its limit, a truncating checkpoint waits for
// the readers of the moment, holds back writers while it copies, and cuts the file to nothing.
class WalCheckpointer {
  public:
    // Opens a connection of its own to the database at `path`; `writers` is the mutex this
    // process's writers hold while they write.
    WalCheckpointer(const std::string& path, long long limitBytes, std::mutex& writers);
    // Stops the thread. Closing the connection copies what is left, when it is the last one.
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // Makes commits on `db` ask for a checkpoint once the log is long, instead of running one.
    void Watch(sqlite3* db);

  private:
    static int OnCommit(void* self, sqlite3* db, const char* name, int pages);
    void Run();

    const std::string path;
    const long long limitBytes;
    const int pagesPerCheckpoint;
    std::mutex& writers;
    sqlite3* db = nullptr;
    std::mutex mutex;
    std::condition_variable wake;
    bool due = false;
    bool stopping = false;
    std::thread thread;
};
