// What the handler enforces beyond each form's shape: rate limits, browser origins, and how
// much of the history it keeps.
#include "RateLimiter.h"
#include "RequestHandler.h"
#include "Storage.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

using nlohmann::json;

namespace {

// Drives RequestHandler directly with hand-built requests, without a socket, on a storage opened
// over a TestDatabase, and checks the answers and, by SQL, the rows left behind. The rate limiter
// is also tested alone with times passed in, so nothing sleeps. The call rule tests use SQLite,
// while the retention test runs on both SQLite and PostgreSQL. Limits are counted per client
// address, so requests meant to share a bucket must carry the same one.
constexpr const char* kForm = "application/x-www-form-urlencoded";

// Matches the name exactly, case included; nullopt tells a missing header from an empty one.
std::optional<std::string> Header(const HttpResponse& response, const std::string& name) {
    for (const auto& [key, value] : response.headers)
        if (key == name) return value;
    return std::nullopt;
}

TEST(RateLimiterTest, GivesABurstThenRefillsAtItsRate) {
    using namespace std::chrono_literals;
    RateLimiter limiter(6); // one token every 10 s, six at most
    const auto start = RateLimiter::Clock::time_point{} + 1h;
    // A new bucket starts full, and 0 means the call may go ahead.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(limiter.Take("a", start), 0) << i;
    EXPECT_EQ(limiter.Take("a", start), 10);
    // After 7 s the bucket holds 0.7 of a token, so 3 s are left; a charge for the refused try
    // would make it longer.
    EXPECT_EQ(limiter.Take("a", start + 7s), 3) << "a refused try takes nothing";
    EXPECT_EQ(limiter.Take("a", start + 10s), 0);
    EXPECT_EQ(limiter.Take("b", start + 10s), 0) << "each client has its own bucket";
    // A long pause fills the bucket up to its size, no further.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(limiter.Take("a", start + 1h), 0) << i;
    // The pause of nearly an hour is worth 359 tokens, but only six were kept.
    EXPECT_GT(limiter.Take("a", start + 1h), 0);

    // A rate of 0 turns the limit off.
    RateLimiter unlimited(0);
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(unlimited.Take("a", start), 0);
}

class CallRulesTest : public testing::Test {
  protected:
    HttpResponse Post(RequestHandler& handler, const std::string& path, const std::string& body,
                      const std::string& client = "192.0.2.1", const std::string& origin = "") {
        HttpRequest request{"POST", path, kForm, body, client};
        request.origin = origin;
        return handler.Handle(request);
    }

    // Declared before `storage`, which needs its URL and is destroyed first.
    TestDatabase database{Backend::Sqlite};
    std::unique_ptr<Storage> storage = OpenStorage(database.Url(), 2);
};

TEST_F(CallRulesTest, TooManyLoginsOrUpdatesFromOneClientAreAnswered429WithRetryAfter) {
    CallRules rules;
    // Two a minute is a token every 30 s and three a minute one every 20 s, which gives the
    // Retry-After values below.
    rules.loginsPerMinute = 2;
    rules.updatesPerMinute = 3;
    RequestHandler handler(*storage, rules);
    EXPECT_EQ(Post(handler, "/user/login", "deviceId=a").status, 200);
    const std::string userId =
        json::parse(Post(handler, "/user/login", "deviceId=a").body)["data"]["userId"];
    const HttpResponse refused = Post(handler, "/user/login", "deviceId=a");
    EXPECT_EQ(refused.status, 429);
    EXPECT_EQ(json::parse(refused.body)["status"], false);
    EXPECT_EQ(Header(refused, "Retry-After"), "30");
    EXPECT_EQ(Post(handler, "/user/login", "deviceId=a", "192.0.2.2").status, 200)
        << "another client is not held back";

    // This client has no logins left, so the three updates passing shows that updates have a
    // bucket of their own.
    const std::string update = "userId=" + userId + "&level=1&score=900";
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Post(handler, "/user/update-level", update).status, 200) << i;
    EXPECT_EQ(Post(handler, "/user/update-level", update).status, 429);
    EXPECT_EQ(Header(Post(handler, "/user/update-level", update), "Retry-After"), "20");
    EXPECT_EQ(Post(handler, "/user/leaderboard", "level=1").status, 200) << "reads are not limited";
    // The two refused updates stored nothing.
    EXPECT_EQ(database.Query("SELECT COUNT(*) FROM entries"), "3");
}

TEST_F(CallRulesTest, OnlyTheAllowedOriginsMayCallFromABrowser) {
    CallRules rules;
    rules.allowedOrigins = {"https://play.example", "http://localhost:8000"};
    RequestHandler handler(*storage, rules);
    // Takes the handler as an argument so that `closed` below can be asked too.
    const auto preflight = [&](RequestHandler& h, const std::string& origin,
                               const std::string& method) {
        HttpRequest request{"OPTIONS", "/user/login", "", "", "192.0.2.1", origin, method};
        return h.Handle(request);
    };

    const HttpResponse allowed = preflight(handler, "https://play.example", "POST");
    EXPECT_EQ(allowed.status, 204);
    EXPECT_EQ(allowed.body, "");
    EXPECT_EQ(Header(allowed, "Access-Control-Allow-Origin"), "https://play.example");
    EXPECT_EQ(Header(allowed, "Access-Control-Allow-Methods"), "POST");
    EXPECT_EQ(Header(allowed, "Access-Control-Allow-Headers"), "Content-Type");
    EXPECT_EQ(Header(allowed, "Vary"), "Origin");
    // Another port makes another origin, and an allowed origin is still refused for a method such
    // as DELETE.
    for (const auto& [origin, method] :
         {std::pair{"https://evil.example", "POST"}, std::pair{"https://play.example:444", "POST"},
          std::pair{"https://play.example", "DELETE"}}) {
        const HttpResponse refused = preflight(handler, origin, method);
        EXPECT_EQ(refused.status, 403) << origin << " " << method;
    }
    EXPECT_EQ(
        Header(preflight(handler, "https://evil.example", "POST"), "Access-Control-Allow-Origin"),
        std::nullopt);

    const HttpResponse call =
        Post(handler, "/user/login", "deviceId=a", "192.0.2.1", "http://localhost:8000");
    EXPECT_EQ(call.status, 200);
    EXPECT_EQ(Header(call, "Access-Control-Allow-Origin"), "http://localhost:8000");
    const HttpResponse other =
        Post(handler, "/user/leaderboard", "level=1", "192.0.2.1", "https://evil.example");
    EXPECT_EQ(other.status, 200) << "answered, but the browser keeps it from the page";
    EXPECT_EQ(Header(other, "Access-Control-Allow-Origin"), std::nullopt);

    RequestHandler closed(*storage); // no origin allowed by default
    EXPECT_EQ(preflight(closed, "https://play.example", "POST").status, 403);
    // Even Vary is left out when the handler allows no origin.
    EXPECT_TRUE(Post(closed, "/user/login", "deviceId=a", "192.0.2.1", "https://play.example")
                    .headers.empty());
}

// Holds no database itself, because the backend comes with the parameter of each run.
class RetentionTest : public testing::TestWithParam<Backend> {};

TEST_P(RetentionTest, KeepsEachPlayersBestAndItsMostRecentEntriesOnly) {
    TestDatabase database(GetParam());
    const auto storage = OpenStorage(database.Url(), 2);
    CallRules rules;
    // The test sends 73 updates from one client, which a limit could refuse.
    rules.updatesPerMinute = 0;
    RequestHandler handler(*storage, rules);
    const auto login = [&](const std::string& device) -> std::string {
        return json::parse(handler.Handle({"POST", "/user/login", kForm, "deviceId=" + device})
                               .body)["data"]["userId"];
    };
    const auto update = [&](const std::string& userId, int level, int score) {
        const std::string body = "userId=" + userId + "&level=" + std::to_string(level) +
                                 "&score=" + std::to_string(score);
        // ASSERT_EQ needs a function returning void and leaves only this lambda, not the test.
        ASSERT_EQ(handler.Handle({"POST", "/user/update-level", kForm, body}).status, 200);
    };
    // The order makes ana player 1 and ben player 2, which the queries below rely on.
    const std::string ana = login("ana"), ben = login("ben");
    update(ana, 2, 500);  // ana's best on level 2, soon her oldest entry
    update(ana, 3, 9000); // her only score on level 3: a best too
    update(ben, 2, 700);
    // Seventy worse scores, 1000 to 1069: the last 50 start at 1020, and the twenty before them
    // are pruned.
    for (int i = 0; i < Storage::kRecentEntries + 20; ++i)
        update(ana, 2, 1000 + i);

    EXPECT_EQ(database.Query("SELECT COUNT(*) FROM entries WHERE player = 1"),
              std::to_string(Storage::kRecentEntries + 2))
        << "the most recent, and the two bests that are older";
    // The filter leaves out her best of 500; the cast gives a whole number as text on both
    // backends.
    EXPECT_EQ(database.Query("SELECT CAST(MIN(score) AS INTEGER) FROM entries WHERE player = 1 AND "
                             "level = 2 AND score >= 1000"),
              std::to_string(1000 + 20));
    // Ben's entry is older than ana's seventy but stays, since entries are counted per player.
    EXPECT_EQ(database.Query("SELECT COUNT(*) FROM entries WHERE player = 2"), "1");
    const json board = json::parse(
        handler.Handle({"POST", "/user/leaderboard", kForm, "level=2"}).body)["data"]["levelData"];
    // Comparing parsed JSON ignores spacing and key order but not the order of the rows.
    EXPECT_EQ(board, json::parse(R"([{"userId": "1", "level": "2", "score": "500"},
                                     {"userId": "2", "level": "2", "score": "700"}])"));
    EXPECT_EQ(json::parse(handler.Handle({"POST", "/user/leaderboard", kForm, "level=3"})
                              .body)["data"]["levelData"][0]["score"],
              "9000");
}

INSTANTIATE_TEST_SUITE_P(Backends, RetentionTest,
                         testing::Values(Backend::Sqlite, Backend::Postgres), BackendName);

} // namespace
