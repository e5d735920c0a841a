/*
 * Checks a store of ints, floats and strings kept under text keys in an SQLite file: values and
 * defaults, the table on disk, bad files, unusable places and a killed process. The fixture gives
 * each test a temporary folder and collects the log in a list, so tests can check both the files
 * left behind and the messages given. Helpers write raw bytes or run SQL behind the store's back,
 * and snapshots show what was moved or left alone. A damaged file should give one warning, a
 * renamed file and a fresh store; an unusable place should give one error and a store in memory.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/Store.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes exactly as they are on disk. A file that cannot be opened reads as
// an empty string.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The fixed seed gives the same bytes on each run, so a failure with a damaged file can be
// repeated.
std::string RandomBytes(size_t size, unsigned seed) {
    std::mt19937 rng(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(rng() & 0xff);
    return bytes;
}

// Runs SQL on the file directly, bypassing Store; returns each row's columns joined by '|'.
std::vector<std::string> Sql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    std::vector<std::string> rows;
    EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    const char* rest = sql.c_str();
    // SQLite prepares one statement at a time and moves `rest` past it, so this loop works through
    // a string of several statements.
    while (*rest) {
        sqlite3_stmt* stmt = nullptr;
        int rc = sqlite3_prepare_v2(db, rest, -1, &stmt, &rest);
        EXPECT_EQ(rc, SQLITE_OK) << sqlite3_errmsg(db) << " in " << sql;
        // A null statement with an OK result means that only blanks or a comment were left, so
        // there is nothing to step or finalize.
        if (rc != SQLITE_OK || !stmt) break;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            std::string row;
            for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
                const unsigned char* text = sqlite3_column_text(stmt, i);
                if (i) row += '|';
                // A NULL column has no text and adds nothing, but its separator is already there:
                // a row of "a" and NULL becomes "a|".
                if (text) row += reinterpret_cast<const char*>(text);
            }
            rows.push_back(row);
        }
        EXPECT_EQ(rc, SQLITE_DONE) << sqlite3_errmsg(db) << " in " << sql;
        // Has to come before the close, because sqlite3_close refuses to close a connection that
        // still has statements.
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return rows;
}

// Every file and folder under `root`, with the bytes of each file.
std::map<std::string, std::string> Snapshot(const fs::path& root) {
    // Sorted by name, so two snapshots compare equal whatever order the file system lists the
    // entries in.
    std::map<std::string, std::string> out;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        std::string name = fs::relative(entry.path(), root).string();
        // Folders get a marker in place of bytes, so a new or missing empty folder also changes
        // the snapshot.
        out[name] = entry.is_directory() ? "<folder>" : ReadBytes(entry.path());
    }
    return out;
}

class StoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "store-test-XXXXXX").string();
        // mkdtemp fills in the X characters inside the string itself, so `pattern` holds the real
        // path afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        // The sink keeps a pointer to this fixture, which is why TearDown() has to remove it
        // before the fixture is gone.
        Log::SetSink([this](LogLevel level, std::string_view line) {
            // The view does not own its text, so the line is copied to be read after the logging
            // call has ended.
            logged.emplace_back(level, std::string(line));
        });
    }
    void TearDown() override {
        Log::SetSink({});
        std::error_code ec;
        // The overload with an error code does not throw, so a failed cleanup does not turn a
        // passed test into a failed one.
        fs::remove_all(dir, ec);
    }

    // Returns the lines of exactly this level, in the order they were logged; higher levels are
    // not included.
    std::vector<std::string> Logged(LogLevel level) const {
        std::vector<std::string> out;
        for (const auto& [l, line] : logged) {
            if (l == level) out.push_back(line);
        }
        return out;
    }

    fs::path dir;
    std::vector<std::pair<LogLevel, std::string>> logged;
};

TEST_F(StoreTest, ValuesSurviveCloseAndReopen) {
    const fs::path file = dir / "store.sqlite";
    // Covers both ends of the int range, where a narrower type or a wrong sign on the way through
    // the database would show.
    const std::vector<std::pair<std::string, int>> ints = {
        {"zero", 0},
        {"stars", 42},
        {"negative", -7},
        {"min", std::numeric_limits<int>::min()},
        {"max", std::numeric_limits<int>::max()}};
    const std::vector<std::pair<std::string, float>> floats = {
        {"volume", 0.1f},
        {"negativeZero", -0.0f},
        {"tiny", std::numeric_limits<float>::denorm_min()},
        {"huge", std::numeric_limits<float>::max()},
        {"infinite", -std::numeric_limits<float>::infinity()}};
    // The text with a NUL is built with its length, since a plain literal would end after the "a".
    // It shows whether the store passes lengths to SQLite or stops at the first zero byte.
    const std::vector<std::pair<std::string, std::string>> strings = {
        {"name", "Zoë 🚂"},
        {"empty", ""},
        {"withNul", std::string("a\0b", 3)},
        {"long", std::string(100000, 'x')},
        {"'; DROP TABLE prefs; --", "keys and values are data, not SQL"},
        {"", "the empty key is a key too"}};
    {
        // The inner scope destroys this store before the second one opens the file, so the values
        // below come from disk and not from memory.
        Store store;
        ASSERT_TRUE(store.Open(file.string()));
        EXPECT_EQ(store.Path(), file.string());
        for (const auto& [key, value] : ints)
            store.SetInt(key, value);
        for (const auto& [key, value] : floats)
            store.SetFloat(key, value);
        for (const auto& [key, value] : strings)
            store.SetString(key, value);
        // One key holds one value: writing a string over an int also changes the type, so the
        // later read as an int gives its default.
        store.SetInt("replaced", 1);
        store.SetString("replaced", "now a string");
    }
    Store store;
    ASSERT_TRUE(store.Open(file.string()));
    // No stored int equals the default of 99, so a lost value cannot pass for a stored one. The
    // other two loops choose their defaults in the same way.
    for (const auto& [key, value] : ints)
        EXPECT_EQ(store.GetInt(key, 99), value) << key;
    for (const auto& [key, value] : floats) {
        float got = store.GetFloat(key, 99.0f);
        EXPECT_EQ(got, value) << key;
        // -0.0 == 0.0 is true, so the comparison above cannot tell whether the minus sign was
        // kept.
        EXPECT_EQ(std::signbit(got), std::signbit(value)) << key;
    }
    for (const auto& [key, value] : strings)
        EXPECT_EQ(store.GetString(key, "?"), value) << key;
    EXPECT_EQ(store.GetString("replaced"), "now a string");
    EXPECT_EQ(store.GetInt("replaced", -1), -1);
    EXPECT_TRUE(Logged(LogLevel::Warn).empty());
    EXPECT_TRUE(Logged(LogLevel::Error).empty());
}

TEST_F(StoreTest, AbsentKeysAndOtherTypesGiveTheDefault) {
    Store store;
    ASSERT_TRUE(store.Open((dir / "store.sqlite").string()));
    store.SetInt("anInt", 5);
    store.SetFloat("aFloat", 2.5f);
    store.SetString("aString", "7");

    EXPECT_EQ(store.GetInt("absent"), 0);
    EXPECT_EQ(store.GetFloat("absent"), 0.0f);
    EXPECT_EQ(store.GetString("absent"), "");
    EXPECT_EQ(store.GetInt("absent", 3), 3);
    EXPECT_EQ(store.GetInt("AnInt", 3), 3) << "keys are case-sensitive";

    // Nothing is converted between types: the int 5 is not read as 5.0, nor the string "7" as 7.
    // The caller gets its own default.
    EXPECT_EQ(store.GetFloat("anInt", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("anInt", "def"), "def");
    EXPECT_EQ(store.GetInt("aFloat", -1), -1);
    EXPECT_EQ(store.GetString("aFloat", "def"), "def");
    EXPECT_EQ(store.GetInt("aString", -1), -1);
    EXPECT_EQ(store.GetFloat("aString", -1.0f), -1.0f);
}

// The file may be edited by hand; rows whose value does not fit their type are not trusted.
TEST_F(StoreTest, RowsThatDoNotMatchTheirTypeGiveTheDefault) {
    const fs::path file = dir / "store.sqlite";
    { ASSERT_TRUE(Store().Open(file.string())); }
    // The value column has no declared type, so SQLite keeps each value as written, and the
    // table's CHECK looks only at the type's name. That lets 5000000000 in as an "int", although a
    // 32-bit int ends at 2147483647.
    Sql(file, "INSERT INTO prefs VALUES ('textInt', 'int', 'abc'), ('bigInt', 'int', 5000000000), "
              "('realInt', 'int', 1.5), ('textFloat', 'float', 'abc'), "
              "('bigFloat', 'float', 1e300), ('intString', 'string', 12), "
              "('wholeFloat', 'float', 3)");
    Store store;
    ASSERT_TRUE(store.Open(file.string()));
    EXPECT_EQ(store.GetInt("textInt", -1), -1);
    EXPECT_EQ(store.GetInt("bigInt", -1), -1);
    EXPECT_EQ(store.GetInt("realInt", -1), -1);
    EXPECT_EQ(store.GetFloat("textFloat", -1.0f), -1.0f);
    // 1e300 is a valid number in the database but far above the largest float, about 3.4e38; the
    // default is returned and not infinity.
    EXPECT_EQ(store.GetFloat("bigFloat", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("intString", "def"), "def");
    EXPECT_EQ(store.GetFloat("wholeFloat", -1.0f), 3.0f) << "a whole number is a fine float";
}

TEST_F(StoreTest, HasKeyDeleteKeyAndDeleteAllPersist) {
    const fs::path file = dir / "store.sqlite";
    {
        Store store;
        ASSERT_TRUE(store.Open(file.string()));
        store.SetInt("a", 1);
        store.SetFloat("b", 2.0f);
        store.SetString("c", "3");
        store.SetString("keep", "yes");
        EXPECT_TRUE(store.HasKey("a"));
        EXPECT_TRUE(store.HasKey("b"));
        EXPECT_FALSE(store.HasKey("absent"));
        store.DeleteKey("a");
        // Deleting a key that does not exist does nothing and leaves the other keys in place.
        store.DeleteKey("absent");
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_EQ(store.GetInt("a", -1), -1);
    }
    Store store;
    // A second store reads the file, so a deletion that had only reached the first one's memory
    // would show here.
    ASSERT_TRUE(store.Open(file.string()));
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_TRUE(store.HasKey("keep"));
    store.DeleteAll();
    for (const char* key : {"b", "c", "keep"})
        EXPECT_FALSE(store.HasKey(key)) << key;
    // Closes and opens the same object again, which shows that deleting everything reached the
    // file and that a store can be reused.
    store.Close();
    ASSERT_TRUE(store.Open(file.string()));
    EXPECT_FALSE(store.HasKey("keep"));
    store.SetInt("a", 4);
    EXPECT_EQ(store.GetInt("a"), 4);
}

// Other tools (and older or newer builds of the game) read this file, so its layout is fixed.
TEST_F(StoreTest, FileHoldsThePrefsTableInWalMode) {
    const fs::path file = dir / "store.sqlite";
    {
        Store store;
        ASSERT_TRUE(store.Open(file.string()));
        store.SetInt("i", 3);
        store.SetFloat("f", 0.5f);
        store.SetString("s", "x");
    }
    // Compares the stored SQL letter by letter, so even a change of spacing in the table's
    // definition fails. SQLite makes the index itself for the text primary key and keeps no SQL
    // for it, hence the empty last column.
    EXPECT_EQ(Sql(file, "SELECT type, name, sql FROM sqlite_master"),
              (std::vector<std::string>{
                  "table|prefs|CREATE TABLE prefs (key TEXT PRIMARY KEY, type TEXT NOT NULL "
                  "CHECK (type IN ('int','float','string')), value NOT NULL)",
                  "index|sqlite_autoindex_prefs_1|"}));
    // WAL mode is recorded in the database file, so this separate connection sees it without
    // setting it.
    EXPECT_EQ(Sql(file, "PRAGMA journal_mode"), std::vector<std::string>{"wal"});
    // typeof shows how each value is really stored. A float written as text would look the same in
    // the last column.
    EXPECT_EQ(Sql(file, "SELECT key, type, typeof(value), value FROM prefs ORDER BY key"),
              (std::vector<std::string>{"f|float|real|0.5", "i|int|integer|3", "s|string|text|x"}));
}

TEST_F(StoreTest, NaNIsRefusedAndTheOldValueKept) {
    Store store;
    ASSERT_TRUE(store.Open((dir / "store.sqlite").string()));
    store.SetFloat("speed", 1.5f);
    // SQLite turns a NaN into NULL when it is bound, and the value column does not allow NULL.
    // Refusing it early gives one warning and no database error, and the 1.5 stays.
    store.SetFloat("speed", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(store.GetFloat("speed"), 1.5f);
    EXPECT_EQ(Logged(LogLevel::Warn).size(), 1u);
    EXPECT_TRUE(Logged(LogLevel::Error).empty());
}

TEST_F(StoreTest, StoreThatIsNotOpenGivesDefaultsAndDropsWrites) {
    Store store;
    EXPECT_FALSE(store.IsOpen());
    // Writes to a store that was never opened are dropped, not kept for later, and calling them is
    // not an error.
    store.SetInt("a", 1);
    store.SetString("b", "x");
    store.DeleteKey("a");
    store.DeleteAll();
    EXPECT_EQ(store.GetInt("a", 7), 7);
    EXPECT_EQ(store.GetString("b", "d"), "d");
    EXPECT_FALSE(store.HasKey("a"));

    ASSERT_TRUE(store.Open((dir / "store.sqlite").string()));
    store.SetInt("a", 1);
    store.Close();
    // The value is still in the file, but a closed store does not read it and gives the default
    // again.
    EXPECT_EQ(store.GetInt("a", 7), 7);
    EXPECT_TRUE(store.Path().empty());
}

TEST_F(StoreTest, CreatesMissingFoldersAndTakesAnEmptyFileAsNew) {
    // Two levels of folders are missing, so creating only the last one would not be enough.
    const fs::path deep = dir / "a" / "b" / "store.sqlite";
    {
        Store store;
        ASSERT_TRUE(store.Open(deep.string()));
        store.SetInt("x", 1);
    }
    EXPECT_TRUE(fs::is_regular_file(deep));

    const fs::path empty = dir / "empty.sqlite";
    // SQLite treats a file of zero bytes as a new database, so this is not damage and nothing may
    // be moved aside.
    WriteBytes(empty, "");
    Store store;
    ASSERT_TRUE(store.Open(empty.string()));
    store.SetInt("x", 2);
    EXPECT_EQ(store.GetInt("x"), 2);
    EXPECT_TRUE(Logged(LogLevel::Warn).empty());
    for (const auto& entry : fs::directory_iterator(dir)) {
        EXPECT_EQ(entry.path().string().find("corrupt"), std::string::npos) << entry.path();
    }
}

// Fills a real store with enough rows to span many pages; returns the file's size.
uintmax_t MakeRealStore(const fs::path& file) {
    Store store;
    EXPECT_TRUE(store.Open(file.string()));
    // 300 values of 200 bytes are at least 60000 bytes, or 15 pages of 4096, so the damage done
    // later falls well behind the header on the first page.
    for (int i = 0; i < 300; ++i)
        store.SetString("key" + std::to_string(i), std::string(200, 'v'));
    // Closing the last connection folds the write-ahead log into the main file. Measured earlier,
    // the size could leave out rows that were still in the log.
    store.Close();
    return fs::file_size(file);
}

TEST_F(StoreTest, BadFilesAreMovedAsideAndAFreshStoreStarts) {
    struct BadFile {
        const char* name;
        // Builds the bad file at the given path and may put a -wal and a -shm file beside it.
        std::function<void(const fs::path&)> make;
        const char* why = nullptr; // expected in the warning, when given
    };
    const std::vector<BadFile> cases = {
        {"random bytes with stale -wal and -shm",
         [](const fs::path& file) {
             WriteBytes(file, RandomBytes(8192, 1));
             // The side files belong to the main file by name, so they have to move with it. Left
             // behind, they would sit next to the fresh store.
             WriteBytes(file.string() + "-wal", RandomBytes(4000, 2));
             WriteBytes(file.string() + "-shm", RandomBytes(32768, 3));
         }},
        {"short text", [](const fs::path& file) { WriteBytes(file, "stars=3\n"); }},
        {"truncated store",
         [](const fs::path& file) {
             uintmax_t size = MakeRealStore(file);
             // Cuts the file at a point behind the header, which stays intact; a check of the
             // first bytes alone would accept this file.
             fs::resize_file(file, size / 2 + 100);
         }},
        {"store with a damaged page and a stale -wal",
         [](const fs::path& file) {
             uintmax_t size = MakeRealStore(file);
             std::string bytes = ReadBytes(file);
             // Overwrites 4096 bytes in the middle and leaves the length and the header as they
             // were, so only a look at the pages can find it.
             bytes.replace(size / 2, 4096, RandomBytes(4096, 4));
             WriteBytes(file, bytes);
             WriteBytes(file.string() + "-wal", RandomBytes(5000, 5));
         }},
        {"prefs without a type column",
         [](const fs::path& file) {
             // A sound SQLite file whose table does not fit: without the type column the store
             // could not tell an int from a string.
             Sql(file, "CREATE TABLE prefs (key TEXT PRIMARY KEY, value NOT NULL);"
                       "INSERT INTO prefs VALUES ('stars', 3)");
         }},
        {"prefs whose key is not unique",
         [](const fs::path& file) {
             // The columns have the right names, but nothing stops two rows with the same key, so
             // the value of a key would be ambiguous.
             Sql(file, "CREATE TABLE prefs (key TEXT, type TEXT NOT NULL, value NOT NULL);"
                       "INSERT INTO prefs VALUES ('stars', 'int', 3)");
         }},
        {"prefs is a view",
         [](const fs::path& file) {
             // A query on this view gives the right columns, so checking their names is not
             // enough; it has to be a real table.
             Sql(file,
                 "CREATE TABLE other (k, v); INSERT INTO other VALUES ('stars', 3);"
                 "CREATE VIEW prefs AS SELECT k AS key, 'int' AS type, v AS value FROM other");
         }},
        {"store whose header counts free pages it does not have",
         [](const fs::path& file) {
             // The rows themselves stay readable. Only the count in the header disagrees with the
             // pages, which takes an integrity check to notice.
             MakeRealStore(file);
             std::string bytes = ReadBytes(file);
             bytes.replace(36, 4, std::string("\0\0\0\3", 4)); // free-page count, big-endian
             WriteBytes(file, bytes);
         },
         "integrity check: Main freelist: size is 0 but should be 3"},
    };
    for (const BadFile& bad : cases) {
        SCOPED_TRACE(bad.name);
        const fs::path folder = dir / bad.name;
        fs::create_directories(folder);
        const fs::path file = folder / "store.sqlite";
        bad.make(file);
        const std::map<std::string, std::string> before = Snapshot(folder);
        // Making the file may use a store itself, and earlier cases have logged too; only messages
        // from the Open() below should count.
        logged.clear();

        Store store;
        // Recovery counts as success: the store works on a file at the path that was asked for,
        // unlike the fallback to memory, which returns false.
        EXPECT_TRUE(store.Open(file.string()));
        EXPECT_EQ(store.Path(), file.string());
        // Nothing is salvaged from the bad file. These are keys that some of the files held.
        EXPECT_FALSE(store.HasKey("stars"));
        EXPECT_FALSE(store.HasKey("key0"));

        // Every original file is now under the aside name, byte for byte.
        std::optional<std::string> aside;
        for (const auto& entry : fs::directory_iterator(folder)) {
            std::string name = entry.path().filename().string();
            // Side files that were moved along carry the same mark in their names, so they are
            // skipped to find the one main file.
            if (name.find(".corrupt-") != std::string::npos && name.find("-wal") == name.npos &&
                name.find("-shm") == name.npos) {
                EXPECT_FALSE(aside) << "two aside files: " << *aside << " and " << name;
                aside = name;
            }
        }
        ASSERT_TRUE(aside);
        // rfind with a start of 0 can match only at the beginning, so this tests for a prefix.
        EXPECT_EQ(aside->rfind("store.sqlite.corrupt-", 0), 0u) << *aside;
        for (const auto& [name, bytes] : before) {
            // The part after the base name is kept: "store.sqlite-wal" has to become the aside
            // name followed by "-wal". SQLite finds a log by that name, so the moved files still
            // belong together.
            const std::string moved = *aside + name.substr(std::string("store.sqlite").size());
            EXPECT_TRUE(ReadBytes(folder / moved) == bytes) << moved << " differs from " << name;
        }

        const std::vector<std::string> warnings = Logged(LogLevel::Warn);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(warnings[0].find('\n'), std::string::npos) << "one line: " << warnings[0];
        if (bad.why) {
            EXPECT_NE(warnings[0].find(bad.why), std::string::npos) << warnings[0];
        }
        // The warning has to give both paths, the one that was asked for and the one where the old
        // data is now.
        EXPECT_NE(warnings[0].find(file.string()), std::string::npos) << warnings[0];
        EXPECT_NE(warnings[0].find((folder / *aside).string()), std::string::npos) << warnings[0];
        EXPECT_TRUE(Logged(LogLevel::Error).empty());

        // The fresh store works and is a good store the next time.
        store.SetInt("stars", 5);
        store.Close();
        logged.clear();
        // Opening again without a warning shows that the fresh file passes the same checks that
        // the bad one failed.
        ASSERT_TRUE(store.Open(file.string()));
        EXPECT_EQ(store.GetInt("stars"), 5);
        EXPECT_TRUE(Logged(LogLevel::Warn).empty());
    }
}

TEST_F(StoreTest, RepeatedRecoveryNeverOverwritesAnEarlierBadFile) {
    const fs::path file = dir / "store.sqlite";
    // Three recoveries within one second share a time stamp, so the names need a counter.
    for (int i = 0; i < 3; ++i) {
        // Replaces the good store of the previous round with bad bytes. The numbered text tells
        // the three files apart at the end.
        WriteBytes(file, "bad file " + std::to_string(i));
        // A leftover log would belong to the previous store and not to these bytes. Removing a
        // file that does not exist is not an error.
        fs::remove(file.string() + "-wal");
        fs::remove(file.string() + "-shm");
        Store store;
        EXPECT_TRUE(store.Open(file.string()));
    }
    std::vector<std::string> kept;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) {
            kept.push_back(ReadBytes(entry.path()));
        }
    }
    // The order of a directory listing is not defined, so the contents are sorted before they are
    // compared.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"bad file 0", "bad file 1", "bad file 2"}));
    EXPECT_EQ(Logged(LogLevel::Warn).size(), 3u);
}

// Failures that are not damage in the file (a folder in the way, a lock held by another
// program) must leave everything on disk alone, and the game keeps going in memory.
TEST_F(StoreTest, UnusableLocationsFallBackToMemoryAndTouchNothing) {
    struct Case {
        const char* name;
        // Prepares the folder and returns the path to open; may leave a lock in `lock`.
        std::function<fs::path(const fs::path&, sqlite3**)> make;
        const char* why = nullptr; // expected in the error, when given
    };
    const std::vector<Case> cases = {
        {"parent is a file",
         [](const fs::path& folder, sqlite3**) {
             // A regular file stands where a folder is needed, so the folders on the way to the
             // store cannot be created.
             WriteBytes(folder / "blocker", "a file");
             return folder / "blocker" / "store.sqlite";
         }},
        {"path is a folder",
         [](const fs::path& folder, sqlite3**) {
             fs::create_directories(folder / "store.sqlite");
             // The file inside shows whether the folder was moved or emptied to make room for a
             // store.
             WriteBytes(folder / "store.sqlite" / "inside", "keep me");
             return folder / "store.sqlite";
         }},
        {"locked by another program",
         [](const fs::path& folder, sqlite3** lock) {
             const fs::path file = folder / "store.sqlite";
             {
                 Store store;
                 EXPECT_TRUE(store.Open(file.string()));
                 store.SetInt("stars", 3);
             }
             // In WAL mode readers can go on beside a writer. With a rollback journal an exclusive
             // transaction keeps out readers as well, so the store cannot even look at the file.
             Sql(file, "PRAGMA journal_mode = DELETE");
             EXPECT_EQ(sqlite3_open(file.c_str(), lock), SQLITE_OK);
             // The change to 4 is never committed. It keeps the lock until the loop rolls it back,
             // and the value read afterwards has to be 3.
             EXPECT_EQ(sqlite3_exec(*lock, "BEGIN EXCLUSIVE; UPDATE prefs SET value = 4", nullptr,
                                    nullptr, nullptr),
                       SQLITE_OK);
             return file;
         }},
        {"another program's database",
         [](const fs::path& folder, sqlite3**) {
             const fs::path file = folder / "notes.db";
             // A healthy database with tables of its own and no prefs. It is neither damaged nor a
             // store, so it must not be renamed or given a new table.
             Sql(file, "CREATE TABLE notes (title, body); INSERT INTO notes VALUES ('a', 'b')");
             return file;
         },
         "another program's database"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = dir / c.name;
        fs::create_directories(folder);
        sqlite3* lock = nullptr;
        const fs::path file = c.make(folder, &lock);
        // Taken after the lock is set, so files that the open transaction has made count as part
        // of the state to be kept.
        const std::map<std::string, std::string> before = Snapshot(folder);
        logged.clear();

        Store store;
        // False says that nothing will be saved, while the store is still open: the game can write
        // and read its values until it ends.
        EXPECT_FALSE(store.Open(file.string()));
        EXPECT_TRUE(store.IsOpen());
        EXPECT_EQ(store.Path(), ":memory:");
        store.SetInt("stars", 9);
        EXPECT_EQ(store.GetInt("stars"), 9);
        store.Close();

        // Compared while the lock is still held, after the store has been used and closed, so a
        // stray file left by either step would show.
        EXPECT_EQ(Snapshot(folder), before);
        const std::vector<std::string> errors = Logged(LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(file.string()), std::string::npos) << errors[0];
        if (c.why) {
            EXPECT_NE(errors[0].find(c.why), std::string::npos) << errors[0];
        }
        EXPECT_TRUE(Logged(LogLevel::Warn).empty());
        if (lock) {
            // Rolling back drops the uncommitted 4 and frees the file. The same path then opens as
            // usual, so the failure came from the lock and left no mark.
            sqlite3_exec(lock, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(lock);
            Store again;
            EXPECT_TRUE(again.Open(file.string()));
            EXPECT_EQ(again.GetInt("stars"), 3) << "the locked store was kept";
        }
    }
}

// A folder the player cannot write in: nothing can be saved there, and the message says so
// rather than blaming the database. The store is opened by a child process that, when the
// tests run as root (who may write anywhere), takes the rights of an ordinary user.
TEST_F(StoreTest, AFolderThatCannotBeWrittenIsNamed) {
    const fs::path withStore = dir / "with store", empty = dir / "empty";
    fs::create_directories(empty);
    MakeRealStore(withStore / "store.sqlite");
    for (const fs::path& folder : {withStore, empty}) {
        SCOPED_TRACE(folder.filename().string());
        // mkdtemp gives the folder to its owner alone. The child may run as another user and has
        // to pass through here to reach the folder under test.
        fs::permissions(dir,
                        fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
        // Reading and entering are allowed but writing is not, so an existing store can be seen
        // but no log or new file can be made beside it.
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
        const fs::path file = folder / "store.sqlite";
        const std::map<std::string, std::string> before = Snapshot(folder);
        // The child has its own copy of the memory, so its log lines can come back only through
        // this pipe.
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            // The group has to change first, because a process that has given up root may no
            // longer change it. Code 3 tells this failure from a wrong result of the store.
            if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
            std::string message;
            Log::SetSink([&](LogLevel, std::string_view line) { message += line; });
            Store store;
            const bool opened = store.Open(file.string());
            store.SetInt("stars", 1);
            const bool remembered = store.GetInt("stars") == 1;
            store.Close();
            if (write(fds[1], message.data(), message.size()) < 0) _exit(4);
            // _exit ends the child at once. A normal return would go on with the test in a second
            // process and delete the folder that the parent still uses.
            _exit(!opened && remembered ? 0 : 1);
        }
        // The parent has to close its own copy of the writing end, or the read below would never
        // come to the end of the pipe.
        close(fds[1]);
        std::string message;
        char buffer[512];
        // Reads to the end before waiting for the child. The other way round, a message larger
        // than the pipe could hold would leave both waiting for each other.
        for (ssize_t got; (got = read(fds[0], buffer, sizeof buffer)) > 0;)
            message.append(buffer, static_cast<size_t>(got));
        close(fds[0]);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "it falls back to memory and keeps working there";
        EXPECT_NE(message.find("its folder " + folder.string() + " is not writable"),
                  std::string::npos)
            << message;
        EXPECT_EQ(message.find("read-only"), std::string::npos) << message;
        // Gives the rights back so that the folder can be deleted in TearDown(), where a file in a
        // read-only folder could not be removed.
        fs::permissions(folder, fs::perms::owner_all);
        EXPECT_EQ(Snapshot(folder), before);
    }
}

// A child process writes, tells us, and is killed with no chance to close the store.
TEST_F(StoreTest, CommittedWritesSurviveSIGKILL) {
    const fs::path file = dir / "store.sqlite";
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        Store store;
        char ok = store.Open(file.string()) ? 'y' : 'n';
        for (int i = 1; i <= 50; ++i)
            store.SetInt("count", i);
        store.SetString("last", "written just before the kill");
        // Sent only after the last write has returned. The parent kills the child no earlier than
        // this, so all 51 writes have to be found again.
        if (write(fds[1], &ok, 1) != 1) _exit(1);
        // Keeps the store open until the signal comes; leaving the block would close it and fold
        // the log into the main file.
        for (;;)
            pause();
    }
    close(fds[1]);
    char ok = 0;
    // Waits for the byte, or returns 0 if the child ended without sending it, so the test does not
    // hang on an early death.
    ssize_t got = read(fds[0], &ok, 1);
    close(fds[0]);
    kill(child, SIGKILL);
    int status = 0;
    // The child is collected before the checks on what it sent, so a failure there does not leave
    // a dead process behind.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_EQ(got, 1) << "the child died before writing";
    ASSERT_EQ(ok, 'y');
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    // The child never closed the store, so its commits are still in the log, not yet folded
    // into the main file: reopening has to recover them from there.
    EXPECT_GT(fs::file_size(file.string() + "-wal"), 0u);

    Store store;
    ASSERT_TRUE(store.Open(file.string()));
    EXPECT_EQ(store.GetInt("count"), 50);
    EXPECT_EQ(store.GetString("last"), "written just before the kill");
}

// Sets or unsets environment variables for one scope.
class EnvScope {
  public:
    ~EnvScope() {
        // Puts back each variable that was touched. One that did not exist before is removed again
        // and not set to an empty text.
        for (const auto& [name, value] : saved) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
    }
    void Set(const std::string& name, const char* value) {
        // Only the first change of a name records the old value. A second Set() in the same scope
        // would otherwise save the test's own value and restore that.
        if (!saved.count(name)) {
            const char* old = std::getenv(name.c_str());
            // Copied into a string, since the pointer from getenv may no longer be valid after
            // setenv. nullopt stands for a variable that was not set.
            saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value) {
            setenv(name.c_str(), value, 1);
        } else {
            unsetenv(name.c_str());
        }
    }

  private:
    std::map<std::string, std::optional<std::string>> saved;
};

TEST(StoreDefaultPath, FollowsXdgDataHomeElseHome) {
    struct Case {
        const char* xdg; // nullptr: unset
        const char* expected;
    };
    // A slash at the end is not doubled in the result, and a relative path is ignored in favour of
    // the one under HOME.
    const Case cases[] = {
        {"/data/xdg", "/data/xdg/lettertrain/store.sqlite"},
        {"/data/xdg/", "/data/xdg/lettertrain/store.sqlite"},
        {nullptr, "/home/kid/.local/share/lettertrain/store.sqlite"},
        {"", "/home/kid/.local/share/lettertrain/store.sqlite"},
        {"relative/data", "/home/kid/.local/share/lettertrain/store.sqlite"},
    };
    for (const Case& c : cases) {
        // The trace needs a text, so an unset variable gets a label in place of a null pointer.
        SCOPED_TRACE(c.xdg ? c.xdg : "(unset)");
        // Created inside the loop, so the real environment is back before the next case sets its
        // own.
        EnvScope env;
        env.Set("HOME", "/home/kid");
        env.Set("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(Store::DefaultPath(), c.expected);
    }
}

} // namespace
