// The three calls, answered by the request handler on each back end.
#include "RequestHandler.h"
#include "Storage.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <regex>
#include <string>
#include <utility>
#include <vector>

using nlohmann::json;

namespace {

// Post falls back to this type, so a test names another one only when the type itself is being
// tried; the others in the refusal table are answered with 415.
constexpr const char* kForm = "application/x-www-form-urlencoded";

// Each test runs against the request handler directly, with no socket between them. Login, Update
// and Board build form bodies and send them through Call, which checks the common reply shape and
// hands back its data; a call that is meant to fail uses Post instead. GoogleTest builds a new
// fixture for each test, and the tests rely on starting with an empty database: public numbers
// such as "1" and counts of stored rows hold only then.
class CallsTest : public testing::TestWithParam<Backend> {
  protected:
    HttpResponse Post(const std::string& path, const std::string& body,
                      const std::string& contentType = kForm) {
        return handler.Handle({"POST", path, contentType, body});
    }

    // A call that must succeed; its reply's "data".
    json Call(const std::string& path, const std::string& body) {
        const HttpResponse reply = Post(path, body);
        // EXPECT rather than ASSERT, because ASSERT can only be used in a function that returns
        // nothing. A wrong status is therefore recorded and the function goes on to parse the
        // body.
        EXPECT_EQ(reply.status, 200) << path << " " << body << ": " << reply.body;
        const json parsed = json::parse(reply.body);
        EXPECT_EQ(parsed["status"], true) << reply.body;
        EXPECT_TRUE(parsed["message"].is_string());
        return parsed["data"];
    }

    // The id goes into the form as it stands, so a caller passes characters that need no escaping
    // or escapes them first.
    std::string Login(const std::string& deviceId) {
        return Call("/user/login", "deviceId=" + deviceId)["userId"];
    }

    // The score is text, so that a test controls its exact spelling: "5000", "-2.6e4" or an
    // exponent with an escaped plus.
    json Update(const std::string& userId, int level, const std::string& score) {
        return Call("/user/update-level",
                    "userId=" + userId + "&level=" + std::to_string(level) + "&score=" + score);
    }

    // The ranking of a level as (userId, score) rows; every row names that level.
    std::vector<std::pair<std::string, std::string>> Board(int level) {
        std::vector<std::pair<std::string, std::string>> rows;
        const json data = Call("/user/leaderboard", "level=" + std::to_string(level));
        for (const json& row : data["levelData"]) {
            // The reply carries the level as text, hence the comparison with "2" rather than 2.
            EXPECT_EQ(row["level"], std::to_string(level));
            rows.emplace_back(row["userId"], row["score"]);
        }
        return rows;
    }

    // The public number that a player's rows carry, found by posting a score on `level`.
    std::string PublicNumber(const std::string& userId, int level) {
        // A score of 1 has to come out first for at(0) to be this player, so `level` must hold no
        // score of 1 or lower by anyone else. The score stays stored, so a test picks a level
        // whose ranking it does not check afterwards.
        Update(userId, level, "1");
        return Board(level).at(0).first;
    }

    // The order of these three members matters: storage is opened from the database's URL and the
    // handler refers to the storage. Members are built from top to bottom and destroyed in
    // reverse, so each outlives the one that depends on it.
    TestDatabase database{GetParam()};
    std::unique_ptr<Storage> storage = OpenStorage(database.Url(), 2);
    RequestHandler handler{*storage};
};

TEST_P(CallsTest, LoginGivesEachDeviceItsOwnSecretUserId) {
    const json first = Call("/user/login", "deviceId=tablet-1");
    EXPECT_EQ(first["deviceId"], "tablet-1");
    const std::string tablet = first["userId"];
    EXPECT_TRUE(std::regex_match(tablet, std::regex("[0-9a-f]{32}"))) << tablet;
    EXPECT_EQ(Login("tablet-1"), tablet) << "the same device gets the same user id every time";

    const std::string phone = Login("phone-2");
    EXPECT_NE(phone, tablet);
    // Text in any script, as a device may report it, comes back unchanged.
    const json other = Call("/user/login", "deviceId=%D0%90%D0%BD%D0%B0+%F0%9F%9A%82");
    // The escapes are UTF-8 bytes: each pair %D0 %xx is one Cyrillic letter, the plus is a space
    // and the last four bytes are the one emoji.
    EXPECT_EQ(other["deviceId"], "Ана 🚂");
    EXPECT_NE(other["userId"], tablet);

    // The rows show a public number, never the secret that authorises updates.
    EXPECT_EQ(PublicNumber(tablet, 0), "1");
    // A different level from the tablet's, since both post a score of 1 and the earlier post would
    // win the tie. The tablet logged in twice before the phone, so "2" also shows that a repeated
    // login uses up no number.
    EXPECT_EQ(PublicNumber(phone, 1), "2");
}

TEST_P(CallsTest, RankingKeepsEachPlayersBestLowestFirstTiesByWhoGotThereFirst) {
    const std::string ana = Login("ana"), ben = Login("ben"), cy = Login("cy"), dee = Login("dee");
    // Levels 7 to 4 serve only to learn the numbers, which keeps levels 1, 2 and 3 empty for the
    // rankings checked below.
    const std::string anaNo = PublicNumber(ana, 7), benNo = PublicNumber(ben, 6),
                      cyNo = PublicNumber(cy, 5), deeNo = PublicNumber(dee, 4);

    const json stored = Update(ana, 2, "5000");
    EXPECT_EQ(stored["userId"], ana);
    EXPECT_EQ(stored["level"], "2");
    EXPECT_EQ(stored["score"], "5000");
    const json next = Update(ben, 2, "3000");
    // Compared as numbers, because as text "10" would sort before "9".
    EXPECT_GT(std::stoll(next["levelId"].get<std::string>()),
              std::stoll(stored["levelId"].get<std::string>()));
    Update(cy, 2, "5000");  // ties with ana, later
    Update(ana, 2, "6000"); // worse: ana keeps 5000
    Update(ana, 2, "5000"); // equal: ana keeps her earlier place
    Update(dee, 2, "4000.5");
    // Ana's three posts leave a single row. Her first 5000 came before cy's, so she stays ahead;
    // if the equal repeat had renewed her place, she would be last.
    EXPECT_EQ(Board(2), (std::vector<std::pair<std::string, std::string>>{
                            {benNo, "3000"}, {deeNo, "4000.5"}, {anaNo, "5000"}, {cyNo, "5000"}}));

    // The plus is escaped because a bare one in a form decodes to a space. The value is 1234.568,
    // below cy's 5000, so cy moves from last place to first, and the ranking shows it without an
    // exponent.
    Update(cy, 2, "1.234568E%2B03"); // a float's text with an exponent, "1.234568E+03"
    Update(ben, 3, "-12.5");
    EXPECT_EQ(Board(2),
              (std::vector<std::pair<std::string, std::string>>{
                  {cyNo, "1234.568"}, {benNo, "3000"}, {deeNo, "4000.5"}, {anaNo, "5000"}}));
    EXPECT_EQ(Board(3), (std::vector<std::pair<std::string, std::string>>{{benNo, "-12.5"}}));
    // A level without scores is still a successful call, with no rows.
    EXPECT_TRUE(Board(1).empty());
}

TEST_P(CallsTest, RankingShowsTheBestHundred) {
    // Scores run from 1000 down to 896, so each new player beats all the earlier ones. The best
    // hundred are 896 to 995; the first five players, with 1000 to 996, drop out.
    for (int player = 0; player < 105; ++player)
        Update(Login("device-" + std::to_string(player)), 4, std::to_string(1000 - player));
    const auto board = Board(4);
    // ASSERT stops the test here on a wrong size, since front() and back() must not be called on
    // an empty vector.
    ASSERT_EQ(board.size(), 100u);
    EXPECT_EQ(board.front().second, "896");
    EXPECT_EQ(board.back().second, "995");
}

// Each score goes to a level of its own, so the first row there is exactly that score. Values just
// past such edges, like 129 characters, 10000000.5 or -3000.5, are in the table of refusals in the
// next test.
TEST_P(CallsTest, AcceptsTheEdgesOfEachRange) {
    const std::string id = Login(std::string(128, 'x')); // the longest device id
    Update(id, 0, "10000000");
    // The lowest scores a child can reach: all right actions rewarded, in no time at all.
    Update(id, 7, "-2.6e4");
    Update(id, 4, "-3000");
    // Negative zero is accepted and shown as plain "0".
    Update(id, 5, "-0");
    EXPECT_EQ(Board(0).at(0).second, "10000000");
    EXPECT_EQ(Board(7).at(0).second, "-26000");
    EXPECT_EQ(Board(4).at(0).second, "-3000");
    EXPECT_EQ(Board(5).at(0).second, "0");
}

TEST_P(CallsTest, RefusesBadInputAndStoresNothing) {
    const std::string owner = Login("owner");
    // It matches the pattern of 32 lower-case hex digits, so it gets past the format check and is
    // refused with 403; 32 capital A's already fail that check with 400.
    const std::string stranger(32, 'a'); // well formed, but nobody's
    const std::string update = "/user/update-level", login = "/user/login",
                      board = "/user/leaderboard";
    // The user id is real, so only the level or score under test can cause the refusal. Both go in
    // unescaped: "+5" reaches the score check as " 5", and "1%2C5" as "1,5".
    const auto updateBody = [&](const std::string& level, const std::string& score) {
        return "userId=" + owner + "&level=" + level + "&score=" + score;
    };
    // `message` is a part of the expected text, not all of it. At the size limit, "deviceId="
    // takes 9 bytes, so 4087 more make 4096 and the body is still read, failing only on the id's
    // length; 4088 make 4097 and give 413. For scores, -10000001 breaks the range common to all
    // levels, while -1e7 lies inside it and is refused by the level's own floor.
    struct Case {
        std::string path, contentType, body;
        int status;
        std::string message;
    } cases[] = {
        {login, kForm, "", 400, "missing deviceId"},
        {login, kForm, "deviceid=x", 400, "missing deviceId"},
        {login, kForm, "deviceId=", 400, "deviceId must be"},
        {login, kForm, "deviceId=" + std::string(129, 'x'), 400, "deviceId must be"},
        {login, kForm, "deviceId=a%0Ab", 400, "deviceId must be"},
        {login, kForm, "deviceId=a%7F", 400, "deviceId must be"},
        {login, kForm, "deviceId=a%C2%85", 400, "deviceId must be"},    // U+0085, a control
        {login, kForm, "deviceId=a%FF", 400, "deviceId must be"},       // not UTF-8
        {login, kForm, "deviceId=a%C0%80", 400, "deviceId must be"},    // an overlong NUL
        {login, kForm, "deviceId=a%ED%A0%80", 400, "deviceId must be"}, // a surrogate
        {login, kForm, "deviceId=a%2", 400, "malformed form"},
        {login, kForm, "deviceId=a%zz", 400, "malformed form"},
        {login, kForm, "deviceId=a&deviceId=b", 400, "malformed form"},
        {login, "application/json", "deviceId=a", 415, "must be a form"},
        {login, "", "deviceId=a", 415, "must be a form"},
        {login, "multipart/form-data; boundary=x", "deviceId=a", 415, "must be a form"},
        {login, kForm, "deviceId=" + std::string(4087, 'x'), 400, "deviceId must be"}, // 4096 bytes
        {login, kForm, "deviceId=" + std::string(4088, 'x'), 413, "over 4096 bytes"},
        {update, kForm, "level=1&score=1", 400, "missing userId"},
        {update, kForm, "userId=" + owner + "&score=1", 400, "missing level"},
        {update, kForm, "userId=" + owner + "&level=1", 400, "missing score"},
        {update, kForm, "userId=Guest-1&level=1&score=1", 400, "malformed userId"},
        {update, kForm, "userId=" + std::string(32, 'A') + "&level=1&score=1", 400,
         "malformed userId"},
        {update, kForm, "userId=" + stranger + "&level=1&score=1", 403, "unknown userId"},
        {update, kForm, updateBody("8", "1"), 400, "level must be"},
        {update, kForm, updateBody("-1", "1"), 400, "level must be"},
        {update, kForm, updateBody("03", "1"), 400, "level must be"},
        {update, kForm, updateBody("1.0", "1"), 400, "level must be"},
        {update, kForm, updateBody("", "1"), 400, "level must be"},
        {update, kForm, updateBody("+1", "1"), 400, "level must be"},
        {update, kForm, updateBody("1", "nan"), 400, "score must be"},
        {update, kForm, updateBody("1", "inf"), 400, "score must be"},
        {update, kForm, updateBody("1", "-infinity"), 400, "score must be"},
        {update, kForm, updateBody("1", "1e400"), 400, "score must be"},
        {update, kForm, updateBody("1", "10000000.5"), 400, "score must be"},
        {update, kForm, updateBody("1", "-10000001"), 400, "score must be"},
        {update, kForm, updateBody("1", "1%2C5"), 400, "score must be"}, // "1,5"
        {update, kForm, updateBody("1", ""), 400, "score must be"},
        {update, kForm, updateBody("1", "+5"), 400, "score must be"},
        {update, kForm, updateBody("1", "+5+"), 400, "score must be"}, // " 5 "
        {update, kForm, updateBody("1", "0x10"), 400, "score must be"},
        // Below what the level allows: a reading letter has 3 right cuts, a card game 26 pairs.
        {update, kForm, updateBody("0", "-3000.5"), 400, "lower than this level can be played"},
        {update, kForm, updateBody("1", "-26001"), 400, "lower than this level can be played"},
        {update, kForm, updateBody("6", "-1e7"), 400, "lower than this level can be played"},
        {board, kForm, "", 400, "missing level"},
        {board, kForm, "level=8", 400, "level must be"},
        {board, "text/plain", "level=1", 415, "must be a form"},
    };
    for (const Case& c : cases) {
        const HttpResponse reply = Post(c.path, c.body, c.contentType);
        // The body is cut to 80 characters so that the 4 KB cases do not flood a failure message.
        const std::string label = c.path + " " + c.contentType + " " + c.body.substr(0, 80);
        EXPECT_EQ(reply.status, c.status) << label;
        const json parsed = json::parse(reply.body);
        EXPECT_EQ(parsed["status"], false) << label;
        EXPECT_NE(parsed["message"].get<std::string>().find(c.message), std::string::npos)
            << label << ": " << parsed["message"];
        // A refusal still carries "data", as an empty object rather than null.
        EXPECT_EQ(parsed["data"], json::object()) << label;
    }
    // The one player is the owner's login at the top: no refused login added a player, and no
    // refused update left an entry.
    EXPECT_EQ(database.Query("SELECT COUNT(*) FROM players"), "1");
    EXPECT_EQ(database.Query("SELECT COUNT(*) FROM entries"), "0");
}

TEST_P(CallsTest, AnswersTheHealthCheckAndNothingElse) {
    const HttpResponse health = handler.Handle({"GET", "/healthz", "", ""});
    EXPECT_EQ(health.status, 200);
    EXPECT_EQ(health.body, "ok\n");
    // A known path with the wrong method gives 405, an unknown path 404.
    EXPECT_EQ(handler.Handle({"POST", "/healthz", kForm, ""}).status, 405);
    EXPECT_EQ(handler.Handle({"GET", "/user/leaderboard?level=1", "", ""}).status, 405);
    EXPECT_EQ(Post("/user/logout", "deviceId=a").status, 404);
    EXPECT_EQ(Post("/", "").status, 404);
    // A query string does not change the call.
    EXPECT_EQ(Post("/user/leaderboard?level=9", "level=1").status, 200);
}

TEST_P(CallsTest, AStorageFaultIsAnErrorNotAnEmptyRanking) {
    Update(Login("ana"), 1, "10");
    // Without this table the ranking cannot be read. Post is used below because Call expects a
    // 200.
    database.Exec("DROP TABLE best");
    const HttpResponse reply = Post("/user/leaderboard", "level=1");
    EXPECT_EQ(reply.status, 500);
    EXPECT_EQ(json::parse(reply.body)["status"], false);
}

// Runs every CallsTest once per back end, so both must give the same answers.
INSTANTIATE_TEST_SUITE_P(Backends, CallsTest, testing::Values(Backend::Sqlite, Backend::Postgres),
                         BackendName);

} // namespace
