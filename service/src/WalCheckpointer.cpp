#include "WalCheckpointer.h"

#include "Log.h"
#include "SqliteFile.h"

#include <sqlite3.h>

#include <algorithm>

namespace {

// Log pages after which a checkpoint is asked for: SQLite's own default, or fewer when the
// limit is small. Pages are 4 KiB unless the file was made otherwise.
constexpr int kPagesPerCheckpoint = 1000;
constexpr long long kPageBytes = 4096;

} // namespace

WalCheckpointer::WalCheckpointer(const std::string& path, long long limitBytes, std::mutex& writers)
    : path(path), limitBytes(limitBytes),
      pagesPerCheckpoint(static_cast<int>(
          std::clamp<long long>(limitBytes / kPageBytes / 2, 1, kPagesPerCheckpoint))),
      writers(writers),
      // The connection must know the database is in WAL mode, or its checkpoints do nothing.
      db(OpenSqliteFile(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, limitBytes)) {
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
    auto* checkpointer = static_cast<WalCheckpointer*>(self);
    if (pages >= checkpointer->pagesPerCheckpoint) {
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
        int rc =
            sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        if (rc == SQLITE_OK && WalFileBytes(path) > limitBytes) {
            // The passive checkpoint has copied nearly everything: the writers wait only for
            // the rest to be copied.
            std::lock_guard hold(writers);
            rc = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr,
                                           nullptr);
        }
        if (rc != SQLITE_OK && rc != SQLITE_BUSY)
            LogLine(std::string("checkpoint failed: ") + sqlite3_errmsg(db));
        lock.lock();
    }
}
