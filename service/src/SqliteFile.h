#pragma once
#include <string>

struct sqlite3;

// Opens a connection to the SQLite database at `path` (made when missing) in WAL mode, with
// `busyTimeoutMs` to wait for other connections' locks and the write-ahead log cut back to
// `walLimitBytes` whenever it is emptied. Several processes may open a new file at the same
// moment. Throws StorageError; the caller closes what it gets.
sqlite3* OpenSqliteFile(const std::string& path, int flags, long long walLimitBytes);

// The size of the database's write-ahead log file; 0 when there is none.
long long WalFileBytes(const std::string& path);
