/*
 * Drives the leaderboard screen through the real menu, with local servers supplying the rankings.
 * LeaderboardScreen plays the menu up to the advanced level map and waits for the login to end, so
 * requests counted afterwards come from the screen. Tests then tap buttons or call
 * ViewLeaderboard, look at the title, rows and loading indicator before or after Settle, and
 * compare the server's request count. What is checked before Settle must happen at once on the
 * tap; what is checked after it depends on the reply.
 */
#include "leaderboard/LeaderboardScript.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/http/HttpClient.h"
#include "engine/http/TestServer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "leaderboard/ScoreBar.h"
#include "menu/MenuRun.h"

namespace {

constexpr float frame = 1.0f / 60;

// The ranking of level n: n + 1 rows, the first of user 42, each row's id
// naming its level ("3-1"). Level `slowLevel` answers after 600 ms.
TestServer::Answer Rankings(int slowLevel = -1) {
    // Level 2, for example, gets the ids 42, 2-1 and 2-2 with the scores 0.5, 1000.5 and 2000.5. A
    // row therefore shows both which level it was fetched for and its place in the reply.
    return [slowLevel](const httplib::Request& req, httplib::Response& res) {
        // The login has no level parameter, and std::stoi would throw on the empty string.
        if (req.path == "/user/login") {
            res.set_content(R"({"data":{"userId":"42"}})", "application/json");
            return;
        }
        const int level = std::stoi(req.get_param_value("level"));
        // Delays the reply on the server's side only; the game keeps running frames meanwhile.
        if (level == slowLevel) std::this_thread::sleep_for(std::chrono::milliseconds(600));
        std::string rows;
        for (int i = 0; i <= level; ++i) {
            const std::string id = i == 0 ? "42" : std::to_string(level) + "-" + std::to_string(i);
            // The separator is wrapped in a std::string because two character pointers cannot be
            // added. It is empty for the first row, which avoids a leading comma.
            rows += std::string(i ? "," : "") + R"({"userId":")" + id + R"(","level":")" +
                    std::to_string(level) + R"(","score":")" + std::to_string(1000 * i) + ".5\"}";
        }
        res.set_content(R"({"status":true,"message":"","data":{"levelData":[)" + rows + "]}}",
                        "application/json");
    };
}

// The advanced level map of a player at progress 3, the train at box 3.
class LeaderboardScreen {
  public:
    // Requests give up after `exchangeMilliseconds`.
    explicit LeaderboardScreen(const std::string& address, long exchangeMilliseconds = 15000)
        : run(Gender::GIRL, 3, 1280, 720, address) {
        // Set before the script runs, so the limit is already in place for the login.
        HttpClient::Limits limits;
        limits.exchangeMilliseconds = exchangeMilliseconds;
        HttpClient::SetLimits(limits);
        // EXPECT rather than ASSERT, since a fatal assertion returns from its function and cannot
        // be used in a constructor.
        EXPECT_EQ(run.Run("wait-until-active AdvancedButton 9\n"
                          "tap AdvancedButton\n"
                          "wait 10.2\n"),
                  0)
            << run.errors();
        Settle();
    }
    LeaderboardScript& Screen() { return *run.Menu().leaderboardScript; }
    bool Open() { return Screen().gameObject->ActiveSelf(); }
    bool Loading() { return Screen().loadingScreen->gameObject->ActiveSelf(); }
    std::string Title() { return Screen().leaderboardHeader->text; }
    // "Guest-42 0.5, Guest-3-1 1000.5" as the rows read.
    std::string Rows() {
        // Joins the bars in barList order, so comparing the result checks order, names and scores
        // together. An empty string means that there are no rows.
        std::string shown;
        for (ScoreBar* bar : Screen().barList)
            shown += (shown.empty() ? "" : ", ") + bar->userName->text + " " + bar->score->text;
        return shown;
    }
    void Tap(const std::string& name) {
        EXPECT_EQ(run.Run("tap " + name + "\n"), 0) << run.errors();
    }
    // Frames until no request is in flight; returns how many ran.
    int Settle() {
        // No extra starting frame is needed here, because the constructor's script has already
        // started the menu.
        return FramesUntil([this] { run.game.world().Frame(frame); },
                           [] { return HttpClient::InFlight() == 0; }, 10);
    }

    MenuRun run;
};

TEST(LeaderboardScreen, ShowsTheRankingOfTheLevelAtTheTrainInTheServicesOrder) {
    TestServer server(Rankings());
    LeaderboardScreen lb(server.Address());
    // Taken after the login, so the difference at the end is the number of ranking requests.
    const size_t before = server.Requests().size();
    lb.Tap("leaderboardButton");
    EXPECT_TRUE(lb.Open());
    // The tap has sent the request but no reply has been handled yet, so the title is right while
    // the rows are still to come.
    EXPECT_TRUE(lb.Loading());
    EXPECT_EQ(lb.Title(), "Matching Small");
    lb.Settle();
    EXPECT_FALSE(lb.Loading());
    EXPECT_EQ(lb.Rows(), "Guest-42 0.5, Guest-3-1 1000.5, Guest-3-2 2000.5, Guest-3-3 3000.5");
    EXPECT_EQ(server.Requests().back().body, "level=3");
    EXPECT_EQ(server.Requests().size(), before + 1);
    // Reads the first and last of the four rows by object path, which proves that a script can
    // find them under these names.
    EXPECT_EQ(lb.run.Run("expect-text scoreBar0/userNameArea/userName Guest-42\n"
                         "expect-text scoreBar3/scoreArea/score 3000.5\n"),
              0)
        << lb.run.errors();
}

TEST(LeaderboardScreen, PagesThroughTheEightLevelKindsAndStopsAtBothEnds) {
    TestServer server(Rankings());
    LeaderboardScreen lb(server.Address());
    lb.run.Menu().ViewLeaderboard(1);
    lb.Settle();
    lb.Tap("leaderboardLeftButton");
    EXPECT_EQ(lb.Title(), "Reading Capital");
    lb.Settle();
    EXPECT_EQ(lb.Rows(), "Guest-42 0.5");
    // The count has to stay the same after another tap: at the end of the range the button must
    // not even fetch the same page again.
    const size_t atZero = server.Requests().size();
    lb.Tap("leaderboardLeftButton");
    lb.Settle();
    EXPECT_EQ(server.Requests().size(), atZero) << "left at level 0 does nothing";
    EXPECT_EQ(lb.Screen().levelNumber, 0);
    EXPECT_EQ(lb.Rows(), "Guest-42 0.5");

    // Levels 1 to 7 in order, since paging starts from level 0. The names do not follow a regular
    // pattern, so each is spelled out.
    const char* titles[] = {"Matching Capital", "Reading Small",  "Matching Small",
                            "Writing Capital",  "Memory Capital", "Writing Small",
                            "Memory Small"};
    for (const char* title : titles) {
        lb.Tap("leaderboardRightButton");
        // Title and rows are checked before Settle, so an old ranking is never seen under a new
        // title.
        EXPECT_EQ(lb.Title(), title);
        EXPECT_EQ(lb.Rows(), "") << "the rows go at once";
        lb.Settle();
    }
    // Level 7 has 7 + 1 rows.
    EXPECT_EQ(lb.Screen().barList.size(), 8u);
    const size_t atSeven = server.Requests().size();
    lb.Tap("leaderboardRightButton");
    lb.Settle();
    EXPECT_EQ(server.Requests().size(), atSeven) << "right at level 7 does nothing";
    EXPECT_EQ(lb.Title(), "Memory Small");
}

TEST(LeaderboardScreen, ClosingRemovesTheRowsAndReopeningFetchesAgain) {
    TestServer server(Rankings());
    LeaderboardScreen lb(server.Address());
    lb.run.Menu().ViewLeaderboard(2);
    lb.Settle();
    EXPECT_EQ(lb.Screen().barList.size(), 3u);
    // Opened again while open: the number changes, nothing reloads.
    const size_t requests = server.Requests().size();
    // Only levelNumber moves to 5. The title and the rows stay those of level 2, since an open
    // screen is not loaded again.
    lb.run.Menu().ViewLeaderboard(5);
    lb.Settle();
    EXPECT_EQ(server.Requests().size(), requests);
    EXPECT_EQ(lb.Title(), "Reading Small");
    EXPECT_EQ(lb.Screen().levelNumber, 5);

    lb.Tap("leaderboardBackButton");
    EXPECT_FALSE(lb.Open());
    EXPECT_TRUE(lb.Screen().barList.empty());
    // The list is empty right after the tap, but the objects are given a few frames to leave the
    // world before they are counted.
    lb.run.Frames(0.1);
    size_t rows = 0;
    lb.run.game.world().ForEachObject(
        [&](GameObject& o) { rows += o.GetComponent<ScoreBar>() != nullptr; });
    EXPECT_EQ(rows, 0u) << "the rows' objects are gone";
    // The button opens the level at the train, 3, and not the 5 left in levelNumber, hence four
    // rows below.
    lb.Tap("leaderboardButton");
    lb.Settle();
    EXPECT_EQ(server.Requests().size(), requests + 1);
    EXPECT_EQ(lb.Screen().barList.size(), 4u);
}

// A reply that comes after the child paged on, or closed and reopened the
// screen, is not for the page shown: its rows never appear.
TEST(LeaderboardScreen, ALateReplyIsDropped) {
    // Level 3 answers 600 ms late while other levels answer at once, so its reply comes in after
    // the page has changed. Settle waits for the slow request too, which gives a wrongly accepted
    // reply time to show its rows.
    TestServer server(Rankings(3));
    {
        LeaderboardScreen lb(server.Address());
        lb.Tap("leaderboardButton"); // level 3, slow
        lb.Tap("leaderboardLeftButton");
        lb.Settle();
        // The step left leads from 3 to 2, and each id must begin with 2 apart from user 42's.
        EXPECT_EQ(lb.Title(), "Reading Small");
        EXPECT_EQ(lb.Rows(), "Guest-42 0.5, Guest-2-1 1000.5, Guest-2-2 2000.5");
        EXPECT_FALSE(lb.Loading());
    }
    {
        LeaderboardScreen lb(server.Address());
        lb.Tap("leaderboardButton"); // level 3, slow
        lb.Tap("leaderboardBackButton");
        // The screen is open again when the reply for level 3 arrives, so checking only whether it
        // is open would not be enough to drop that reply.
        lb.run.Menu().ViewLeaderboard(1);
        lb.Settle();
        EXPECT_EQ(lb.Title(), "Matching Capital");
        EXPECT_EQ(lb.Rows(), "Guest-42 0.5, Guest-1-1 1000.5");
    }
    {
        LeaderboardScreen lb(server.Address());
        lb.Tap("leaderboardButton"); // level 3, slow
        lb.Tap("leaderboardBackButton");
        lb.Settle();
        EXPECT_TRUE(lb.Screen().barList.empty()) << "nothing is added to a closed screen";
    }
}

// However the ranking fails to come, the screen hides its loading indicator,
// shows no rows and keeps its title, and no frame waits for it.
TEST(LeaderboardScreen, AFailedRankingShowsNoRows) {
    const auto json = [](const char* body) { return TestServer::Json(body); };
    struct Case {
        const char* name;
        TestServer::Answer answer;
    } cases[] = {
        {"status 500",
         [](const httplib::Request&, httplib::Response& res) {
             // The body holds a usable ranking, so a row would appear if the status were ignored.
             res.status = 500;
             res.set_content(R"({"data":{"levelData":[{"userId":"1","score":"2"}]}})",
                             "application/json");
         }},
        {"garbage", json("\x89PNG\r\n garbage")},
        {"wrong shape", json(R"({"data":{"levelData":"none"}})")},
        {"no data", json(R"({"levelData":[{"userId":"1","score":"2"}]})")},
        {"empty levelData", json(R"({"data":{"levelData":[]}})")},
        {"a huge body",
         [](const httplib::Request&, httplib::Response& res) {
             // At 53 bytes a row this makes about 2.1 million bytes. The closing {} follows the
             // last comma and keeps the JSON well-formed.
             std::string rows;
             for (int i = 0; i < 40000; ++i)
                 rows += R"({"userId":"1234567890","level":"3","score":"1234.5"},)";
             res.set_content(R"({"data":{"levelData":[)" + rows + "{}]}}", "application/json");
         }},
        {"closed in the middle of the body",
         [](const httplib::Request&, httplib::Response& res) {
             // Announces 400 bytes, sends 26 and stops in the middle of a key.
             res.set_content_provider(400, "application/json",
                                      [](size_t offset, size_t, httplib::DataSink& sink) {
                                          if (offset > 0) return false;
                                          sink.write(R"({"data":{"levelData":[{"us)", 26);
                                          return true;
                                      });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestServer server(c.answer);
        LeaderboardScreen lb(server.Address());
        // The login got the same unusable reply, so this also shows that the screen opens without
        // a login.
        lb.Tap("leaderboardButton");
        lb.Settle();
        EXPECT_TRUE(lb.Open());
        EXPECT_FALSE(lb.Loading());
        EXPECT_EQ(lb.Rows(), "");
        EXPECT_EQ(lb.Title(), "Matching Small");
    }
}

TEST(LeaderboardScreen, NoServiceOrASilentOneShowsNoRows) {
    SilentServer silent;
    // Three ways to get no ranking: a refused connection, one that is never answered, and a
    // service switched off, where no request is made and the failure is reported at once.
    for (const std::string& address : {RefusingAddress(), silent.Address(), std::string("off")}) {
        SCOPED_TRACE(address);
        // The default of 15000 ms would outlast the ten seconds Settle waits, and the silent
        // server's request would still be in flight.
        LeaderboardScreen lb(address, 700);
        lb.Tap("leaderboardButton");
        lb.Settle();
        EXPECT_FALSE(lb.Loading());
        EXPECT_EQ(lb.Rows(), "");
    }
}

TEST(LeaderboardScreen, AVeryLongRankingShowsItsFirstRowsWithinAShortFrame) {
    TestServer server([](const httplib::Request&, httplib::Response& res) {
        // An id of 100,000 digits tests the cut to 40 characters. The rows leave out "level" and
        // are shown all the same.
        std::string rows = R"({"userId":")" + std::string(100000, '7') + R"(","score":"1"})";
        rows +=
            R"(,{"userId":"\u00e9\u00e9\u00e9","score":")" + std::string(39, '9') + R"(\u00e9"})";
        // Starts at 2 because two rows exist already, which makes each id equal to the row's
        // index.
        for (int i = 2; i < 5000; ++i)
            rows += R"(,{"userId":")" + std::to_string(i) + R"(","score":"5"})";
        res.set_content(std::string(R"({"data":{"userId":"42","levelData":[)") + rows + "]}}",
                        "application/json");
    });
    LeaderboardScreen lb(server.Address());
    lb.Tap("leaderboardButton");
    lb.Settle();
    lb.run.Frames(0.1);
    const std::vector<ScoreBar*>& rows = lb.Screen().barList;
    // Fatal on a mismatch, because the rows are indexed below.
    ASSERT_EQ(rows.size(), lb.Screen().maxRows);
    EXPECT_EQ(rows[0]->userName->text, "Guest-" + std::string(40, '7'));
    EXPECT_EQ(rows[1]->userName->text, "Guest-\u00e9\u00e9\u00e9");
    // The é takes two bytes in UTF-8, so the score is 39 + 2 = 41 bytes long. A cut at 40 would
    // split it, so the whole character goes and 39 nines remain.
    EXPECT_EQ(rows[1]->score->text, std::string(39, '9')) << "cut before a whole character";
    // The id equals the index, so 99 in the last row means that 100 of the 5000 rows are shown.
    EXPECT_EQ(rows.back()->userName->text, "Guest-99");
}

TEST(LeaderboardScreen, AScriptReadsTheRowsFromTheMenu) {
    TestServer server([](const httplib::Request& req, httplib::Response& res) {
        // The login carries no level and gets an empty list, but "data" also holds the user id, so
        // one reply shape serves both requests.
        const std::string level = req.has_param("level") ? req.get_param_value("level") : "";
        const char* rows = level == "3"   ? R"([{"userId":"42","level":"3","score":"1234.5"},)"
                                            R"({"userId":"7","level":"3","score":"-500"}])"
                           : level == "2" ? R"([{"userId":"9","level":"2","score":"88"}])"
                                          : "[]";
        res.set_content(std::string(R"({"data":{"userId":"42","levelData":)") + rows + "}}",
                        "application/json");
    });
    // Uses MenuRun directly, so the script starts at the menu and has to find its own way to the
    // screen.
    MenuRun run(Gender::GIRL, 3, 1280, 720, server.Address());
    EXPECT_EQ(run.RunScript("menu_leaderboard.txt"), 0) << run.errors();
}

} // namespace
