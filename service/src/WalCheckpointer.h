#pragma once
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

// Copies the write-ahead log of a SQLite database back into the database file on a thread of
// its own. SQLite would otherwise do it inside the commit that fills the log, while that writer
// holds the write lock, and the copy ends with an fsync: every other update would wait for it.
// A passive checkpoint here waits for nobody and blocks nobody.
class WalCheckpointer {
  public:
    // Opens a connection of its own to the database at `path`.
    explicit WalCheckpointer(const std::string& path);
    // Stops the thread. Closing the connection copies what is left, when it is the last one.
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // Makes commits on `db` ask for a checkpoint once the log is long, instead of running one.
    void Watch(sqlite3* db);

  private:
    static int OnCommit(void* self, sqlite3* db, const char* name, int pages);
    void Run();

    sqlite3* db = nullptr;
    std::mutex mutex;
    std::condition_variable wake;
    bool due = false;
    bool stopping = false;
    std::thread thread;
};
