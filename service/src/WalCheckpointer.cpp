#include "WalCheckpointer.h"

#include "Log.h"
#include "Storage.h"

#include <sqlite3.h>

namespace {

// Log pages after which a checkpoint is asked for; SQLite's own default.
constexpr int kPagesPerCheckpoint = 1000;
constexpr int kBusyTimeoutMs = 5000;

} // namespace

WalCheckpointer::WalCheckpointer(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        const std::string message = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        throw StorageError("cannot open " + path + ": " + message);
    }
    // The connection must know the database is in WAL mode, or its checkpoints do nothing.
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    if (sqlite3_exec(db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr) != SQLITE_OK) {
        const std::string message = sqlite3_errmsg(db);
        sqlite3_close(db);
        throw StorageError("cannot use " + path + ": " + message);
    }
    thread = std::thread([this] { Run(); });
}

WalCheckpointer::~WalCheckpointer() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_one();
    thread.join();
    sqlite3_close(db);
}

void WalCheckpointer::Watch(sqlite3* connection) {
    // Replaces SQLite's own hook, which would checkpoint in the committing thread.
    sqlite3_wal_hook(connection, &WalCheckpointer::OnCommit, this);
}

int WalCheckpointer::OnCommit(void* self, sqlite3*, const char*, int pages) {
    if (pages >= kPagesPerCheckpoint) {
        auto* checkpointer = static_cast<WalCheckpointer*>(self);
        {
            std::lock_guard lock(checkpointer->mutex);
            checkpointer->due = true;
        }
        checkpointer->wake.notify_one();
    }
    return SQLITE_OK;
}

void WalCheckpointer::Run() {
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return due || stopping; });
        if (stopping) return;
        due = false;
        lock.unlock();
        const int rc =
            sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        if (rc != SQLITE_OK && rc != SQLITE_BUSY)
            LogLine(std::string("checkpoint failed: ") + sqlite3_errmsg(db));
        lock.lock();
    }
}
