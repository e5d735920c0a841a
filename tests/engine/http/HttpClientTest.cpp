/*
 * Sends form posts to small servers on the loopback address and checks what arrives there and what
 * comes back. A post returns at once; the test then runs frames of the world, and the reply or
 * failure handler is called from one of them on the test's own thread. The handlers count into the
 * fixture, so a test can tell a reply, a failure and silence apart. Servers that answer late,
 * badly or not at all stand for the ways an exchange can end, and shortened limits keep the waits
 * brief.
 */
#include "engine/http/HttpClient.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>

#include "engine/core/World.h"
#include "engine/http/TestServer.h"
#include "presentation/LoggedProblems.h"

namespace {

constexpr float frame = 1.0f / 60;

TEST(HttpClient, EncodesFormsFieldByFieldInOrder) {
    // Pairs are joined by "&" in the given order, and empty names and values stay in. A space
    // becomes "+", so a real plus sign has to become %2B: the number 1.234568E+07 would otherwise
    // be read back with a space in it. Letters, digits and *-._ stay as they are, while "~" is
    // escaped. Text is escaped byte by byte, so the two UTF-8 bytes of "ü" give %C3%BC.
    struct Case {
        FormFields fields;
        const char* body;
    } cases[] = {
        {{{"deviceId", "3f2a"}}, "deviceId=3f2a"},
        {{{"userId", "42"}, {"level", "3"}, {"score", "-500"}}, "userId=42&level=3&score=-500"},
        {{{"score", "1.234568E+07"}}, "score=1.234568E%2B07"},
        {{{"a b", "c&d=e"}}, "a+b=c%26d%3De"},
        {{{"k", "*-._~/?%"}}, "k=*-._%7E%2F%3F%25"},
        {{{"name", "J\xC3\xBCrgen"}}, "name=J%C3%BCrgen"},
        {{{"empty", ""}, {"", "x"}}, "empty=&=x"},
        {{}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HttpClient::EncodeForm(c.fields), c.body) << c.body;
}

class HttpClientTest : public ::testing::Test {
  protected:
    // The handlers passed by Post point to this fixture, so requests still open are dropped before
    // its members go away.
    void TearDown() override { HttpClient::Reset(); }

    // Frames of the world until the request ended or 10 s of real time
    // passed; returns how many ran.
    int FramesUntilEnded() {
        return FramesUntil([this] { world.Frame(frame); },
                           [] { return HttpClient::InFlight() == 0; }, 10);
    }

    World world;
    int replies = 0;
    int failures = 0;
    std::string body;
    std::thread::id replyThread;

    // Counts replies and failures separately and keeps the last body, with the thread on which the
    // reply handler ran.
    void Post(const std::string& url, const FormFields& fields = {{"level", "0"}}) {
        HttpClient::PostForm(
            url, fields,
            [this](const std::string& text) {
                ++replies;
                body = text;
                replyThread = std::this_thread::get_id();
            },
            [this] { ++failures; });
    }
};

TEST_F(HttpClientTest, PostsTheFormAndHandsTheReplyOverDuringAFrame) {
    TestServer server(TestServer::Json(R"({"ok":1})"));
    Post(server.Address() + "user/update-level",
         {{"userId", "42"}, {"level", "3"}, {"score", "1234.5"}});
    // Counted as soon as it is posted, before a frame has run; FramesUntilEnded relies on this, or
    // it would return at once.
    EXPECT_EQ(HttpClient::InFlight(), 1u);

    FramesUntilEnded();
    EXPECT_EQ(replies, 1);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(body, R"({"ok":1})");
    EXPECT_EQ(replyThread, std::this_thread::get_id()) << "replies arrive on the main thread";
    // The request the server answered to show that it was ready is not among these.
    ASSERT_EQ(server.Requests().size(), 1u);
    // Copied, because Requests() returns a vector by value and a reference into it would dangle
    // after this line.
    const SeenRequest seen = server.Requests()[0];
    EXPECT_EQ(seen.path, "/user/update-level");
    EXPECT_EQ(seen.contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(seen.body, "userId=42&level=3&score=1234.5");
}

// At the debug level each request says where it went with which fields
// (never their values: identifiers stay out of the log), and its answer.
TEST_F(HttpClientTest, RequestsAndAnswersAreDebugLines) {
    const LogLevel before = Log::Level();
    Log::SetLevel(LogLevel::Debug);
    LoggedProblems logged(LogLevel::Debug);
    TestServer server(TestServer::Json(R"({"ok":1})"));
    const std::string url = server.Address() + "user/login";
    Post(url, {{"deviceId", "3f2a9"}});
    FramesUntilEnded();
    // Put back before the comparison, so the level does not leak into other tests whatever the
    // result. The 8 bytes in the expected line are the length of {"ok":1}.
    Log::SetLevel(before);
    EXPECT_EQ(logged.lines,
              (std::vector<std::string>{"Request to " + url + " sent with the fields deviceId",
                                        "Request to " + url + " answered: status 200, 8 bytes"}));
}

TEST_F(HttpClientTest, ASlowReplyStillArrivesWhileFramesGoOn) {
    TestServer server([](const httplib::Request&, httplib::Response& res) {
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        res.set_content("late", "text/plain");
    });
    Post(server.Address());
    const int frames = FramesUntilEnded();
    EXPECT_EQ(replies, 1);
    EXPECT_EQ(body, "late");
    EXPECT_GT(frames, 10) << "frames went on while the reply was on its way";
}

// Each of these ends the exchange without a reply: the reply handler is
// never called, the failure handler once, and no frame waits on it.
TEST_F(HttpClientTest, AFailedExchangeDeliversNothing) {
    // Shorter than the 2.5 s the slowest server sleeps and smaller than the 200 KB body below, so
    // these two cases run into the limits while the others fail by themselves.
    HttpClient::Limits limits;
    limits.exchangeMilliseconds = 1500;
    limits.maxBodyBytes = 64 * 1024;

    struct Case {
        const char* name;
        TestServer::Answer answer;
    } cases[] = {
        {"status 500",
         [](const httplib::Request&, httplib::Response& res) {
             res.status = 500;
             // A body that looks like a good reply: the status alone must keep it from the reply
             // handler.
             res.set_content(R"({"data":{"userId":"1"}})", "application/json");
         }},
        {"status 404", [](const httplib::Request&, httplib::Response& res) { res.status = 404; }},
        {"a body over the limit",
         [](const httplib::Request&, httplib::Response& res) {
             res.set_content(std::string(200 * 1024, 'x'), "text/plain");
         }},
        {"closed in the middle of the body",
         [](const httplib::Request&, httplib::Response& res) {
             // Announces 1000 bytes but delivers 14: the first call writes them, the second
             // returns false, which makes the server give up and close the connection.
             res.set_content_provider(1000, "application/json",
                                      [](size_t offset, size_t, httplib::DataSink& sink) {
                                          if (offset > 0) return false;
                                          sink.write(R"({"data":{"user)", 14);
                                          return true;
                                      });
         }},
        {"slower than the exchange time-out",
         [](const httplib::Request&, httplib::Response& res) {
             std::this_thread::sleep_for(std::chrono::milliseconds(2500));
             res.set_content("too late", "text/plain");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so the counts start again for each.
        replies = failures = 0;
        HttpClient::SetLimits(limits);
        TestServer server(c.answer);
        Post(server.Address());
        FramesUntilEnded();
        EXPECT_EQ(HttpClient::InFlight(), 0u);
        EXPECT_EQ(replies, 0);
        EXPECT_EQ(failures, 1);
    }
}

TEST_F(HttpClientTest, NoConnectionOrNoAnswerDeliversNothing) {
    HttpClient::Limits limits;
    limits.exchangeMilliseconds = 800;
    HttpClient::SetLimits(limits);
    SilentServer silent;
    Post(RefusingAddress());
    Post(silent.Address());
    // The port is not a number, so no connection can be tried; it must still end through the
    // failure handler like the other two.
    Post("http://127.0.0.1:notaport/");
    EXPECT_GT(FramesUntilEnded(), 10) << "frames went on while the silent server said nothing";
    EXPECT_EQ(HttpClient::InFlight(), 0u) << "the silent server's request timed out";
    EXPECT_EQ(replies, 0);
    EXPECT_EQ(failures, 3);
}

TEST_F(HttpClientTest, AConnectionThatIsNeverSetUpGivesUpAtTheConnectTimeOut) {
    HttpClient::Limits limits;
    limits.connectMilliseconds = 300;
    // A minute, far beyond the 5 s the loop below waits, so a request that ends in time cannot owe
    // it to this limit.
    limits.exchangeMilliseconds = 60000;
    HttpClient::SetLimits(limits);
    UnreachableServer unreachable;
    Post(unreachable.Address());
    // Ended well before the exchange time-out: the connect time-out did it.
    EXPECT_GT(
        FramesUntil([this] { world.Frame(frame); }, [] { return HttpClient::InFlight() == 0; }, 5),
        10)
        << "frames went on while the connection was being set up";
    EXPECT_EQ(HttpClient::InFlight(), 0u);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(replies, 0);
}

TEST_F(HttpClientTest, RepliesArriveInTheOrderTheExchangesEnd) {
    TestServer server([](const httplib::Request& req, httplib::Response& res) {
        // The request posted first is held back 400 ms, so the second overtakes it. A client that
        // ran its exchanges one after another would deliver "n=slow" first.
        if (req.body == "n=slow") std::this_thread::sleep_for(std::chrono::milliseconds(400));
        res.set_content(req.body, "text/plain");
    });
    std::vector<std::string> order;
    for (const char* name : {"slow", "quick"})
        HttpClient::PostForm(server.Address(), {{"n", name}},
                             [&](const std::string& text) { order.push_back(text); });
    FramesUntilEnded();
    EXPECT_EQ(order, (std::vector<std::string>{"n=quick", "n=slow"}));
}

TEST_F(HttpClientTest, ResetDropsRequestsInFlightWithoutCallingThem) {
    SilentServer silent;
    Post(silent.Address());
    // Ten frames let the request get under way before the reset, and the ten after it give a
    // handler that was wrongly kept the chance to run.
    for (int i = 0; i < 10; ++i)
        world.Frame(frame);
    HttpClient::Reset();
    EXPECT_EQ(HttpClient::InFlight(), 0u);
    for (int i = 0; i < 10; ++i)
        world.Frame(frame);
    EXPECT_EQ(replies + failures, 0);
}

} // namespace
