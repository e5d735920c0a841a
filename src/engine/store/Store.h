#pragma once
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// The game's saved settings and progress: a key-value store of integers, floats and strings
// kept in one SQLite file. Every write is committed before the call returns, so what a child
// earned survives the game being killed.
//
// A file that is not a readable store is moved aside (never overwritten) and a fresh one is
// started. Another program's SQLite database (tables, but no prefs table) is left exactly as
// it is. If no file can be used at all (that database, a folder that cannot be written, a
// lock), the store keeps working in memory so the game still runs; nothing is saved then.
//
// Not thread-safe: use one Store from one thread.
class Store {
  public:
    Store() = default;
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // Opens or creates the store at `path`, creating its folders. Returns false when the file
    // could not be used and the store fell back to memory. Closes any store already open.
    // ":memory:" opens a store that lives only in memory.
    bool Open(const std::string& path);
    void Close();
    bool IsOpen() const { return db != nullptr; }
    // The file in use: the path given to Open, ":memory:" after a fall back, empty when closed.
    const std::string& Path() const { return filePath; }

    // The store of the run, where game code keeps settings and progress. A
    // RunContext opens it; tests that need one without a run open it
    // themselves (":memory:" works).
    static Store& Shared();

    // $XDG_DATA_HOME/lettertrain/store.sqlite, else $HOME/.local/share/lettertrain/store.sqlite.
    static std::string DefaultPath();

    // Reads give `def` when the key is absent or holds another type.
    int GetInt(const std::string& key, int def = 0) const;
    float GetFloat(const std::string& key, float def = 0) const;
    std::string GetString(const std::string& key, const std::string& def = "") const;

    // Writes replace any value of any type under `key`. SetFloat refuses NaN, which SQLite
    // cannot store, and keeps the old value.
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);

    // Keys kept apart for each of several people sharing the store (the
    // children of a family): a read or write of a key named here, or of a
    // key starting with one named with a final '.', goes to the scope's
    // prefix followed by the key. Every other key, Entries, DeleteAll and
    // DeleteKeysStartingWith see the keys as they are stored.
    void SetScopedKeys(std::vector<std::string> keys);
    void SetScope(const std::string& prefix) { scope = prefix; }
    const std::string& Scope() const { return scope; }
    // The key under which `key` is stored in the current scope.
    std::string StoredKey(const std::string& key) const;

    bool HasKey(const std::string& key) const;
    // "int", "float" or "string"; empty when the key is absent.
    std::string TypeOf(const std::string& key) const;
    // Every entry in key order, its value written as text.
    struct Entry {
        std::string key, type, value;
    };
    std::vector<Entry> Entries() const;
    void DeleteKey(const std::string& key);
    // Removes every key that starts with `prefix` (a non-empty one), in one write.
    void DeleteKeysStartingWith(const std::string& prefix);
    void DeleteAll();

  private:
    enum class Status { Ok, Corrupt, Failed };
    struct Attempt {
        Status status;
        std::string reason;
    };

    Attempt Connect(const std::string& file);
    Attempt Recover(const std::string& file, const std::string& reason);
    void FallBackToMemory();
    bool Writable(const char* what, const std::string& key) const;
    void Commit(sqlite3_stmt* stmt, const std::string& key);
    void BindSet(const std::string& key, const char* type);

    sqlite3* db = nullptr;
    sqlite3_stmt* getStmt = nullptr;
    sqlite3_stmt* setStmt = nullptr;
    sqlite3_stmt* deleteStmt = nullptr;
    sqlite3_stmt* deleteAllStmt = nullptr;
    std::string filePath;
    std::vector<std::string> scopedKeys;
    std::string scope;
};
