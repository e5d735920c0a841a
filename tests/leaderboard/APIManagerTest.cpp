/*
 * Plays the menu against a local HTTP server with canned answers, then checks what reached the
 * server and what ended up in the store. A LeaderboardRun builds the menu for one address, and
 * Settle steps frames until no request is in flight; the checks then read the server's request
 * list, the store and the shared subscription status. Where a test has both, the server is
 * declared before the run, so it outlives the menu that talks to it. The API client, the score
 * manager and the HTTP client are reached through process-wide state, so the table tests build a
 * new run for each case and never hold two at once.
 */
#include "leaderboard/APIManager.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <fstream>
#include <locale>
#include <set>
#include <string>
#include <thread>

#include "core/Constants.h"
#include "core/GameSubscriptionStatus.h"
#include "core/ScoreManager.h"
#include "core/UIDataManager.h"
#include "engine/core/World.h"
#include "engine/http/HttpClient.h"
#include "engine/http/TestServer.h"
#include "engine/store/Store.h"
#include "menu/MenuRun.h"

namespace {

// Game time per step. Settle's limit counts real time instead, so the number of frames it runs
// varies.
constexpr float frame = 1.0f / 60;
// The id is a JSON string here; the failure table below has the number 42 in its place, which
// counts as a failed login.
const char* const loginReply =
    R"({"status":true,"message":"ok","data":{"userId":"42","deviceId":"d"}})";

// The menu against a leaderboard at `address`, played until the requests in
// flight have ended (at most 10 s of real time).
struct LeaderboardRun {
    explicit LeaderboardRun(const std::string& address)
        : run(Gender::GIRL, 1, 1280, 720, address) {}

    // Frames until nothing is in flight; returns how many ran.
    int Settle() {
        // The menu starts, shows its first picture, and logs in on the next frame.
        run.game.world().Frame(frame);
        // This second frame must come before the wait: with no login sent yet, InFlight would be 0
        // and the wait would end at once.
        run.game.world().Frame(frame);
        // Replies arrive in real time while the world moves only when stepped, so the loop keeps
        // stepping it until the count drops to 0.
        return FramesUntil([this] { run.game.world().Frame(frame); },
                           [] { return HttpClient::InFlight() == 0; }, 10);
    }
    // The fallback text tells a key that was never written from a stored id.
    std::string StoredUserId() { return run.game.store().GetString("UserIdString", "<none>"); }
    ScoreManager& Score() {
        if (!ScoreManager::instance)
            run.game.world().CreateObject("ScoreManager")->AddComponent<ScoreManager>();
        // Relies on AddComponent having set the instance by the time it returns, as no frame runs
        // in between.
        return *ScoreManager::instance;
    }

    MenuRun run;
};

// Matches the whole name; each match adds true, which counts as 1.
size_t CountObjects(World& world, const std::string& name) {
    size_t count = 0;
    world.ForEachObject([&](GameObject& o) { count += o.name == name; });
    return count;
}

TEST(APIManager, TheMenuLogsInAtEveryStartAndKeepsTheUserId) {
    TestServer server(TestServer::Json(loginReply));
    LeaderboardRun lb(server.Address());
    // The client exists as soon as the run is built, before any frame. The server's address ends
    // in a slash, so the paths are added without one.
    APIManager* first = APIManager::instance;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->loginURL, server.Address() + "user/login");
    EXPECT_EQ(first->updateURL, server.Address() + "user/update-level");
    EXPECT_EQ(first->leaderboardURL, server.Address() + "user/leaderboard");

    // The first of the two opening frames; the login is due only on the next one.
    lb.run.game.world().Frame(frame);
    EXPECT_EQ(HttpClient::InFlight(), 0u) << "the first picture does not wait for the login";
    lb.Settle();
    EXPECT_EQ(lb.StoredUserId(), "42");
    EXPECT_EQ(GameSubscriptionStatus::Shared().userId, "42");
    // ASSERT, because the lines below index entry 0.
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].path, "/user/login");
    EXPECT_EQ(server.Requests()[0].body, "deviceId=" + APIManager::DeviceId());

    // The menu built again (back from a game) logs in again; its own client
    // destroys itself and the first keeps its addresses.
    lb.run.game.world().LoadScene(Constants::mainScene);
    // Gives the newly loaded menu time to start, so that Settle then waits for the second login.
    lb.run.Frames(0.1);
    lb.Settle();
    // The same pointer as before the load, so the first client outlived its scene; the count of 1
    // below shows that the second one is gone and not merely unused.
    EXPECT_EQ(APIManager::instance, first);
    EXPECT_EQ(first->loginURL, server.Address() + "user/login");
    EXPECT_EQ(CountObjects(lb.run.game.world(), "APIManager"), 1u);
    EXPECT_EQ(server.Requests().size(), 2u);
}

// However the login goes wrong, the game plays on and the user id stored
// before stays.
TEST(APIManager, AFailedLoginStoresNothing) {
    // Sends a well-formed login body under the given status, so only the status can be the reason
    // that nothing is stored.
    const auto status = [](int code) {
        return [code](const httplib::Request&, httplib::Response& res) {
            res.status = code;
            res.set_content(loginReply, "application/json");
        };
    };
    // The replies fail at different stages: the status, the JSON syntax, the shape of data, the
    // type or content of userId, and the transfer of the body.
    struct Case {
        const char* name;
        TestServer::Answer answer;
    } cases[] = {
        {"status 500", status(500)},
        {"status 302", status(302)},
        {"garbage", TestServer::Json("<html>\x01\xff not json")},
        {"cut short", TestServer::Json(R"({"data":{"userId":"4)")},
        {"no data", TestServer::Json(R"({"status":true,"message":"ok"})")},
        {"data not an object", TestServer::Json(R"({"data":["42"]})")},
        {"a number for the user id", TestServer::Json(R"({"data":{"userId":42}})")},
        {"an empty user id", TestServer::Json(R"({"data":{"userId":""}})")},
        {"no user id", TestServer::Json(R"({"data":{"deviceId":"d"}})")},
        {"an array", TestServer::Json(R"([{"data":{"userId":"42"}}])")},
        {"a huge body",
         [](const httplib::Request&, httplib::Response& res) {
             // 3 << 20 is 3145728 digits. The body is valid JSON with a string id, so only its
             // size can make this login fail.
             res.set_content(R"({"data":{"userId":")" + std::string(3 << 20, '9') + "\"}}",
                             "application/json");
         }},
        {"closed in the middle of the body",
         [](const httplib::Request&, httplib::Response& res) {
             // Announces 500 bytes but sends only the first 20 of the reply. The next call comes
             // with offset 20 and returns false, which ends the connection with 480 bytes still
             // owed.
             res.set_content_provider(500, "application/json",
                                      [](size_t offset, size_t, httplib::DataSink& sink) {
                                          if (offset > 0) return false;
                                          sink.write(loginReply, 20);
                                          return true;
                                      });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestServer server(c.answer);
        LeaderboardRun lb(server.Address());
        // Stands for the id of an earlier login, written before the frame that sends the request.
        lb.run.game.store().SetString("UserIdString", "7");
        lb.Settle();
        // Exactly one request: the case did reach the server, and the failure was not followed by
        // another try.
        EXPECT_EQ(server.Requests().size(), 1u);
        EXPECT_EQ(lb.StoredUserId(), "7");
        // Only the store was given the 7, so the shared status must have taken it from there.
        EXPECT_EQ(GameSubscriptionStatus::Shared().userId, "7");
    }
}

// One address refuses the connection, the other leaves the request unanswered, so that only the
// time limit can end it.
TEST(APIManager, NoServiceOrASilentOneStoresNothingAndNeverHoldsUpAFrame) {
    SilentServer silent;
    for (const std::string& address : {RefusingAddress(), silent.Address()}) {
        SCOPED_TRACE(address);
        LeaderboardRun lb(address);
        HttpClient::Limits limits;
        // 0.7 s lets the silent case end well within the 10 s that Settle allows. It is set before
        // the first request goes out.
        limits.exchangeMilliseconds = 700;
        HttpClient::SetLimits(limits);
        lb.run.game.store().SetString("UserIdString", "7");
        const int frames = lb.Settle();
        // The refused connection may fail within a few frames, so the bound applies to the silent
        // server only.
        if (address == silent.Address()) {
            EXPECT_GT(frames, 10) << "the menu went on while the login was unanswered";
        }
        EXPECT_EQ(HttpClient::InFlight(), 0u);
        EXPECT_EQ(lb.StoredUserId(), "7");
    }
}

// A locale that writes numbers with a decimal comma, as German does; the
// system's own German locale when it has one.
void UseGermanNumbers() {
    // A null result leaves the C library's locale as it was, so the fallback changes only the C++
    // one, through its number facet.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) {
        struct Comma : std::numpunct<char> {
            char do_decimal_point() const override { return ','; }
            char do_thousands_sep() const override { return '.'; }
            // Groups of three digits, so that 12345678 is written 12.345.678.
            std::string do_grouping() const override { return "\3"; }
        };
        // The locale takes ownership of the facet and deletes it with its last copy.
        std::locale::global(std::locale(std::locale::classic(), new Comma));
        return;
    }
    std::locale::global(std::locale("de_DE.UTF-8"));
}

// The login answers 500 and other paths 200, so the first UpdateScore has no user id to send and
// the later three use the id put into the store by hand.
TEST(APIManager, ScoresAreSentOnlyAfterALoginWithAPointWhateverTheLocale) {
    TestServer server([](const httplib::Request& req, httplib::Response& res) {
        res.status = req.path == "/user/login" ? 500 : 200;
        res.set_content(R"({"data":{"levelId":"1","userId":"42","level":"3","score":"1"}})",
                        "application/json");
    });
    LeaderboardRun lb(server.Address());
    lb.Settle(); // the login fails: no user id
    ScoreManager& score = lb.Score();
    // A wrong action adds timePenalty to the score, which makes it 1234.5; a correct one takes
    // timeReward off, which gives -500 further down.
    score.timePenalty = 1234.5f;
    score.OnWrongAction();
    score.UpdateScore();
    EXPECT_EQ(HttpClient::InFlight(), 0u) << "nothing is sent before a login succeeded";

    lb.run.game.store().SetString("UserIdString", "42");
    UIDataManager::Instance->currentLevel = LevelsList::SmallMatching;
    // A default-constructed locale copies the current global one, so it can be put back after the
    // three updates.
    const std::locale before;
    UseGermanNumbers();
    score.UpdateScore();
    score.StartTimer(); // score 0
    score.timeReward = 500;
    score.OnCorrectAction();
    score.UpdateScore();
    // -500 + 12346178 = 12345678, written with seven significant digits as 1.234568E+07. The plus
    // goes out as %2B, since a bare plus in a form body means a space.
    score.timePenalty = 12345678 + 500;
    score.OnWrongAction();
    score.UpdateScore();
    std::setlocale(LC_ALL, "C");
    std::locale::global(before);
    lb.Settle();

    // The three are in flight together and may reach the server in any order.
    std::multiset<std::string> updates;
    for (const SeenRequest& seen : server.Requests())
        if (seen.path == "/user/update-level") updates.insert(seen.body);
    // A multiset keeps repeats, so an update sent twice would fail here.
    EXPECT_EQ(updates, (std::multiset<std::string>{"userId=42&level=3&score=1234.5",
                                                   "userId=42&level=3&score=-500",
                                                   "userId=42&level=3&score=1.234568E%2B07"}));
    // The failed login and three updates; the UpdateScore made before there was an id added
    // nothing.
    EXPECT_EQ(server.Requests().size(), 4u);
}

// A reply without levelData counts as an empty ranking, but a levelData that is no array, or one
// entry of the wrong type, fails the whole reply.
TEST(APIManager, ReadsTheRankingIntoItsRecord) {
    struct Case {
        const char* reply;
        int rows; // -1: no reply, the failure handler runs
    } cases[] = {
        {R"({"status":true,"message":"","data":{"levelData":[)"
         R"({"userId":"42","level":"2","score":"1234.5"},{"userId":"7","level":"2","score":"-3"}]}})",
         2},
        {R"({"data":{"levelData":[]}})", 0},
        {R"({"data":{}})", 0},
        {R"({"data":{"levelData":{"userId":"42"}}})", -1},
        {R"({"data":{"levelData":[{"userId":"42","score":1234.5}]}})", -1},
        {R"({"data":{"levelData":[17]}})", -1},
        {"", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        TestServer server(TestServer::Json(c.reply));
        LeaderboardRun lb(server.Address());
        // The login gets the same canned reply. It has to end first, so that the last request seen
        // below is the one for the ranking.
        lb.Settle();
        // Neither outcome gives -2, so it would show that no handler ran.
        int rows = -2;
        std::vector<UserData> received;
        APIManager::instance->GetLeaderboard(
            [&](const LeaderboardMessage& m) {
                received = m.data.levelData;
                rows = static_cast<int>(received.size());
            },
            2, [&] { rows = -1; });
        // The handlers write to locals of this loop body, so the request must end before the body
        // does.
        lb.Settle();
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(server.Requests().back().body, "level=2");
        if (c.rows == 2) {
            EXPECT_EQ(received[0].userId, "42");
            EXPECT_EQ(received[0].score, "1234.5");
            EXPECT_EQ(received[1].score, "-3");
        }
    }
}

// The command line wins over the environment, and the default applies when neither gives an
// address. A missing final slash is added, and "off" on the command line beats an address in the
// environment.
TEST(APIManager, TheAddressComesFromTheCommandLineThenTheEnvironment) {
    const char* const variable = "LETTERTRAIN_LEADERBOARD_URL";
    struct Case {
        const char* commandLine;
        const char* environment; // null: not set
        const char* address;
    } cases[] = {
        {"", nullptr, "http://127.0.0.1:8087/"},
        {"", "", "http://127.0.0.1:8087/"},
        {"", "http://lb.example:9000/game/", "http://lb.example:9000/game/"},
        {"", "http://lb.example:9000", "http://lb.example:9000/"},
        {"http://10.1.1.1:80/", "http://lb.example:9000/", "http://10.1.1.1:80/"},
        {"off", "http://lb.example:9000/", ""},
        {"", "off", ""},
    };
    for (const Case& c : cases) {
        // setenv must not be given a null value, so null means removing the variable.
        if (c.environment)
            setenv(variable, c.environment, 1);
        else
            unsetenv(variable);
        EXPECT_EQ(APIManager::LeaderboardAddress(c.commandLine), c.address)
            << c.commandLine << " / " << (c.environment ? c.environment : "unset");
    }
    unsetenv(variable);
}

// The environment names a live server, so a request would reach it if "off" did not win.
TEST(APIManager, OffSendsNothingAtAll) {
    TestServer server(TestServer::Json(loginReply));
    setenv("LETTERTRAIN_LEADERBOARD_URL", server.Address().c_str(), 1);
    LeaderboardRun lb("off");
    // Removed before any frame runs: the address is settled while the run is built.
    unsetenv("LETTERTRAIN_LEADERBOARD_URL");
    lb.Settle();
    // With an id in the store, the switched-off address is the only reason left for UpdateScore to
    // send nothing.
    lb.run.game.store().SetString("UserIdString", "42");
    lb.Score().UpdateScore();
    bool failed = false;
    // The failure handler has to run inside this call, as no frame passes before the check.
    APIManager::instance->GetLeaderboard([](const LeaderboardMessage&) {}, 0,
                                         [&] { failed = true; });
    EXPECT_TRUE(failed) << "a screen waiting for the ranking hears at once that none comes";
    lb.Settle();
    // Real time for a stray request to arrive before the list is read.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(server.Requests().empty());
}

} // namespace
