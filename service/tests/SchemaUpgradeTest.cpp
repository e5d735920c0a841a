// A database written by the first version of the schema is upgraded when the service opens it.
#include "RequestHandler.h"
#include "Storage.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

using nlohmann::json;

namespace {

// The first schema as it was shipped: players and every entry, nothing more.
const char* const kVersion1Sqlite = R"(
    CREATE TABLE schema_version (version INTEGER NOT NULL);
    CREATE TABLE players (number INTEGER PRIMARY KEY, device_id TEXT NOT NULL UNIQUE,
                          secret TEXT NOT NULL UNIQUE);
    CREATE TABLE entries (id INTEGER PRIMARY KEY,
                          player INTEGER NOT NULL REFERENCES players (number),
                          level INTEGER NOT NULL CHECK (level BETWEEN 0 AND 7),
                          score REAL NOT NULL);
    CREATE INDEX entries_by_level ON entries (level, score, id);)";

// The same tables in PostgreSQL's terms. Both databases number new rows by themselves from 1, so
// the data script below serves either one.
const char* const kVersion1Postgres = R"(
    CREATE TABLE schema_version (version INTEGER NOT NULL);
    CREATE TABLE players (number BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
                          device_id TEXT NOT NULL UNIQUE, secret TEXT NOT NULL UNIQUE);
    CREATE TABLE entries (id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
                          player BIGINT NOT NULL REFERENCES players (number),
                          level SMALLINT NOT NULL CHECK (level BETWEEN 0 AND 7),
                          score DOUBLE PRECISION NOT NULL);
    CREATE INDEX entries_by_level ON entries (level, score, id);)";

// Each secret is 32 copies of one letter. It is what a device gets as its userId at login, while
// rankings show the player's number. These strings must stay above the script that joins them,
// since globals in one file are initialised in order.
const std::string kSecretA(32, 'a'), kSecretB(32, 'b'), kSecretC(32, 'c');

// Three players; on level 0 ana reaches 400 after ben did, and cy has 450.
const std::string kVersion1Data = R"(
    INSERT INTO schema_version (version) VALUES (1);
    INSERT INTO players (device_id, secret) VALUES ('dev-ana', ')" +
                                  kSecretA + R"(');
    INSERT INTO players (device_id, secret) VALUES ('dev-ben', ')" +
                                  kSecretB + R"(');
    INSERT INTO players (device_id, secret) VALUES ('dev-cy', ')" +
                                  kSecretC + R"(');
    INSERT INTO entries (player, level, score) VALUES (1, 0, 500);
    INSERT INTO entries (player, level, score) VALUES (2, 0, 400);
    INSERT INTO entries (player, level, score) VALUES (1, 0, 400);
    INSERT INTO entries (player, level, score) VALUES (3, 0, 450);
    INSERT INTO entries (player, level, score) VALUES (1, 5, 7.5);
    INSERT INTO entries (player, level, score) VALUES (1, 0, 400);)";

class SchemaUpgradeTest : public testing::TestWithParam<Backend> {
  protected:
    // Call this before OpenStorage and on a database without these tables: the CREATE statements
    // fail if one exists.
    void WriteVersion1() const {
        database.Exec(GetParam() == Backend::Sqlite ? kVersion1Sqlite : kVersion1Postgres);
        database.Exec(kVersion1Data);
    }

    TestDatabase database{GetParam()};
};

// Sends a form straight to the handler, with no socket, and unwraps the reply's data. A wrong
// status is reported but does not stop the caller.
json Data(RequestHandler& handler, const std::string& path, const std::string& body) {
    const HttpResponse reply =
        handler.Handle({"POST", path, "application/x-www-form-urlencoded", body});
    EXPECT_EQ(reply.status, 200) << body << ": " << reply.body;
    return json::parse(reply.body)["data"];
}

TEST_P(SchemaUpgradeTest, KeepsPlayersScoresAndTheirOrder) {
    WriteVersion1();
    const auto storage = OpenStorage(database.Url(), 2);
    RequestHandler handler(*storage);
    EXPECT_EQ(database.Query("SELECT version FROM schema_version"),
              std::to_string(Storage::kSchemaVersion));

    // Level 0 holds 500, 400 and 400 for ana, 400 for ben and 450 for cy. Only each player's
    // lowest score is listed, and a tie goes to the earlier entry: ben's is the second row
    // inserted, ana's first 400 the third.
    EXPECT_EQ(Data(handler, "/user/leaderboard", "level=0")["levelData"],
              json::parse(R"([{"userId": "2", "level": "0", "score": "400"},
                              {"userId": "1", "level": "0", "score": "400"},
                              {"userId": "3", "level": "0", "score": "450"}])"));
    EXPECT_EQ(Data(handler, "/user/leaderboard", "level=5")["levelData"],
              json::parse(R"([{"userId": "1", "level": "5", "score": "7.5"}])"));

    // Devices keep their user ids, and the ids keep working.
    EXPECT_EQ(Data(handler, "/user/login", "deviceId=dev-ana")["userId"], kSecretA);
    const json stored =
        Data(handler, "/user/update-level", "userId=" + kSecretC + "&level=0&score=300");
    // The old data ends at entry 6, so the new one becomes 7: numbering continues across the
    // upgrade.
    EXPECT_EQ(stored["levelId"], "7");
    // 300 beats the 400 of the other two, so cy, player 3, moves to the top.
    EXPECT_EQ(Data(handler, "/user/leaderboard", "level=0")["levelData"][0]["userId"], "3");
}

TEST_P(SchemaUpgradeTest, RefusesADatabaseFromANewerService) {
    WriteVersion1();
    // One above the version this code knows is the lowest that has to be refused.
    database.Exec("UPDATE schema_version SET version = " +
                  std::to_string(Storage::kSchemaVersion + 1));
    // An exception of another type is not caught here and fails the test through googletest, so
    // the refusal must be a StorageError.
    try {
        OpenStorage(database.Url(), 1);
        FAIL() << "a newer schema was opened";
    } catch (const StorageError& e) {
        EXPECT_NE(std::string(e.what()).find("newer"), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, SchemaUpgradeTest,
                         testing::Values(Backend::Sqlite, Backend::Postgres), BackendName);

} // namespace
