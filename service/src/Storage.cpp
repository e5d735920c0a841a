/*
 * Picks the storage backend from the URL's prefix and refuses other prefixes with a StorageError.
 */
#include "Storage.h"

#include "PostgresStorage.h"
#include "SqliteStorage.h"

std::unique_ptr<Storage> OpenStorage(const std::string& url, int connections,
                                     const std::string& replicaUrl, long long walLimitBytes) {
    if (url.starts_with("sqlite:")) {
        if (!replicaUrl.empty()) throw StorageError("a SQLite database has no replicas");
        // Drops the seven characters of "sqlite:", so that "sqlite::memory:" passes on ":memory:".
        return std::make_unique<SqliteStorage>(url.substr(7), connections, walLimitBytes);
    }
    if (url.starts_with("postgresql://") || url.starts_with("postgres://"))
        return std::make_unique<PostgresStorage>(url, connections, replicaUrl);
    throw StorageError("unknown kind of database: " + url);
}
