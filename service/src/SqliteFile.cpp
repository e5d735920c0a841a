#include "SqliteFile.h"

#include "Storage.h"

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace {

// How long a statement waits for another connection's lock.
constexpr int kBusyTimeoutMs = 5000;
// Switching a new file to WAL needs it to itself for a moment. SQLite returns "database is
// locked" at once, without waiting, when another connection that reads it could otherwise
// deadlock with this one, as happens when several processes start on a new file together:
// that is tried again.
constexpr std::chrono::milliseconds kWalSwitchTime{10'000};
constexpr std::chrono::milliseconds kWalSwitchPause{5};

[[noreturn]] void Fail(sqlite3* db, const std::string& what) {
    const std::string message = db ? sqlite3_errmsg(db) : "out of memory";
    sqlite3_close(db);
    throw StorageError(what + ": " + message);
}

} // namespace

sqlite3* OpenSqliteFile(const std::string& path, int flags, long long walLimitBytes) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK)
        Fail(db, "cannot open " + path);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    const auto giveUp = std::chrono::steady_clock::now() + kWalSwitchTime;
    for (;;) {
        const int rc = sqlite3_exec(db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) break;
        if ((rc & 0xff) != SQLITE_BUSY || std::chrono::steady_clock::now() >= giveUp)
            Fail(db, "cannot use " + path);
        std::this_thread::sleep_for(kWalSwitchPause);
    }
    const std::string limit = "PRAGMA journal_size_limit = " + std::to_string(walLimitBytes);
    if (sqlite3_exec(db, limit.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        Fail(db, "cannot use " + path);
    return db;
}

long long WalFileBytes(const std::string& path) {
    std::error_code error;
    const auto bytes = std::filesystem::file_size(path + "-wal", error);
    return error ? 0 : static_cast<long long>(bytes);
}
