// The service program itself: its command line, HTTP on a real socket, and how it stops.
#include "ServiceProcess.h"
#include "Command.h"
#include "HttpClient.h"
#include "TempFolder.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

using nlohmann::json;

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the program to its end; its exit status and everything it printed.
std::pair<int, std::string> RunService(const std::vector<std::string>& args) {
    TempFolder folder;
    std::vector<std::string> command = {LEADERBOARD_EXE};
    command.insert(command.end(), args.begin(), args.end());
    const int status = RunCommand(command, folder.File("out"));
    return {status, ReadFile(folder.File("out"))};
}

// The exit status tells the outcomes apart: 0 for an answered question, 2 for a bad command line,
// 1 when the database or the port cannot be used.
TEST(ServiceProcessTest, CommandLineAnswersAndRefusals) {
    const auto [helpStatus, help] = RunService({"--help"});
    EXPECT_EQ(helpStatus, 0);
    EXPECT_NE(help.find("Usage: lettertrain-leaderboard"), std::string::npos) << help;
    EXPECT_EQ(RunService({"--version"}),
              std::make_pair(0, std::string("lettertrain-leaderboard 0.1.0\n")));

    const auto [badStatus, bad] = RunService({"--threads", "0"});
    EXPECT_EQ(badStatus, 2);
    EXPECT_NE(bad.find("--threads wants a whole number"), std::string::npos) << bad;

    // Nobody, root included, can create folders under /proc, so this path fails whoever runs the
    // tests.
    const auto [dbStatus, db] =
        RunService({"--db", "sqlite:/proc/self/none/lb.sqlite", "--listen", "127.0.0.1:0"});
    EXPECT_EQ(dbStatus, 1);
    EXPECT_NE(db.find("cannot use sqlite:/proc/self/none/lb.sqlite"), std::string::npos) << db;

    TempFolder folder;
    // The second program gets a database of its own, so that the port is the only thing the two
    // compete for.
    ServiceProcess running("sqlite:" + folder.File("a.sqlite"));
    const auto [portStatus, port] =
        RunService({"--db", "sqlite:" + folder.File("b.sqlite"), "--listen",
                    "127.0.0.1:" + std::to_string(running.Port())});
    EXPECT_EQ(portStatus, 1);
    EXPECT_NE(port.find("cannot listen on 127.0.0.1:" + std::to_string(running.Port())),
              std::string::npos)
        << port;
}

TEST(ServiceProcessTest, ServesTheCallsOnOneKeptAliveConnection) {
    TempFolder folder;
    // Folders on the way to the database are made.
    ServiceProcess service("sqlite:" + folder.File("new/folder/lb.sqlite"));
    EXPECT_TRUE(std::filesystem::exists(folder.File("new/folder/lb.sqlite")));

    HttpClient client(service.Port());
    const HttpReply login = client.Post("/user/login", "deviceId=tablet");
    ASSERT_EQ(login.status, 200) << login.body;
    EXPECT_TRUE(login.keepAlive);
    const std::string userId = login.Json()["data"]["userId"];
    // Parameters after the media type are accepted, whereas text/plain further down gets 415.
    EXPECT_EQ(client
                  .Post("/user/update-level", "userId=" + userId + "&level=6&score=812.25",
                        "application/x-www-form-urlencoded; charset=UTF-8")
                  .status,
              200);
    EXPECT_EQ(client.Post("/user/leaderboard", "level=6").Json()["data"]["levelData"],
              json::parse(R"([{"userId": "1", "level": "6", "score": "812.25"}])"));
    // A refused type does not end the connection: the requests below still use it.
    EXPECT_EQ(client.Post("/user/leaderboard", "level=6", "text/plain").status, 415);

    // A client that asks before sending its body is told to go ahead.
    client.SendRaw("POST /user/leaderboard HTTP/1.1\r\nHost: x\r\nContent-Type: "
                   "application/x-www-form-urlencoded\r\nContent-Length: 7\r\nExpect: "
                   "100-continue\r\n\r\n");
    // The interim 100 is read as a reply of its own. The service then waits for the 7 bytes
    // declared above, the length of level=6.
    EXPECT_EQ(client.ReadReply().status, 100);
    client.SendRaw("level=6");
    EXPECT_EQ(client.ReadReply().status, 200);

    EXPECT_EQ(service.Log().find("POST"), std::string::npos) << "no access log unless asked";
}

TEST(ServiceProcessTest, RefusesWhatIsNotAGameRequest) {
    TempFolder folder;
    // The access log is turned on for the check of the 413 line after the loop.
    ServiceProcess service("sqlite:" + folder.File("lb.sqlite"), {"--access-log"});
    // No empty line ends these headers yet; a case that uses them adds its own headers and the
    // ending.
    const std::string head = "POST /user/login HTTP/1.1\r\nHost: x\r\nContent-Type: "
                             "application/x-www-form-urlencoded\r\n";
    // The sizes lie just past the limits: 5000 is above 4096; chunk sizes are hexadecimal, so 1000
    // and 10 mean 4096 + 16 = 4112 bytes; the 9000 bytes of padding exceed 8192.
    struct Case {
        const char* what;
        std::string request;
        int status;
    } cases[] = {
        // Refused on its headers, before the body is sent.
        {"declared body over 4 KiB", head + "Content-Length: 5000\r\nExpect: 100-continue\r\n\r\n",
         413},
        {"chunked body over 4 KiB",
         head + "Transfer-Encoding: chunked\r\n\r\n1000\r\n" + std::string(4096, 'x') +
             "\r\n10\r\n" + std::string(16, 'x') + "\r\n0\r\n\r\n",
         413},
        {"not HTTP", "HELLO\r\n\r\n", 400},
        {"headers over 8 KiB", head + "X-Padding: " + std::string(9000, 'x') + "\r\n\r\n", 431},
    };
    for (const Case& c : cases) {
        // Each case needs a new connection, since the service closes it after refusing.
        HttpClient client(service.Port());
        client.SendRaw(c.request);
        const HttpReply reply = client.ReadReply();
        EXPECT_EQ(reply.status, c.status) << c.what;
        EXPECT_EQ(reply.Json()["status"], false) << c.what;
        EXPECT_FALSE(reply.keepAlive) << c.what;
        EXPECT_TRUE(client.WaitForClose()) << c.what;
    }
    EXPECT_NE(service.Log().find("POST /user/login 413"), std::string::npos) << service.Log();
    EXPECT_EQ(HttpClient(service.Port()).Get("/healthz").status, 200) << "still serving";
}

// Two connections show both sides of a stop: the idle one is dropped, while the one with half a
// request is served first.
TEST(ServiceProcessTest, SigtermAnswersTheRequestInFlightThenStops) {
    TempFolder folder;
    const std::string database = "sqlite:" + folder.File("lb.sqlite");
    std::string userId;
    {
        ServiceProcess service(database);
        HttpClient idle(service.Port());
        userId = idle.Post("/user/login", "deviceId=tablet").Json()["data"]["userId"];

        const std::string body = "userId=" + userId + "&level=2&score=321";
        HttpClient busy(service.Port());
        // The go-ahead to send the body says the service holds the request.
        busy.SendRaw("POST /user/update-level HTTP/1.1\r\nHost: x\r\nContent-Type: "
                     "application/x-www-form-urlencoded\r\nExpect: 100-continue\r\n"
                     "Content-Length: " +
                     std::to_string(body.size()) + "\r\n\r\n");
        ASSERT_EQ(busy.ReadReply().status, 100);
        // Ten bytes, userId= and three characters of the id, leave the body incomplete when the
        // signal arrives.
        busy.SendRaw(body.substr(0, 10));
        service.Signal(SIGTERM);
        // The idle connection is closed at once: the service has begun to stop.
        EXPECT_TRUE(idle.WaitForClose());
        // This check has to follow the end of the idle connection; before that the service might
        // still accept a new one.
        EXPECT_THROW(HttpClient{service.Port()}, std::runtime_error) << "no new connections";

        busy.SendRaw(body.substr(10));
        const HttpReply reply = busy.ReadReply();
        EXPECT_EQ(reply.status, 200) << reply.body;
        // The reply announces the close, so that a client does not send another request on this
        // connection.
        EXPECT_FALSE(reply.keepAlive);
        EXPECT_TRUE(busy.WaitForClose());
        // Status 0 marks an orderly end; a process killed by the signal would give -1.
        EXPECT_EQ(service.WaitForExit(15), 0) << service.Log();
        EXPECT_NE(service.Log().find("lettertrain-leaderboard stopped"), std::string::npos);
    }
    // A new process on the same file shows that the late update was stored, not merely answered.
    ServiceProcess again(database);
    EXPECT_EQ(HttpClient(again.Port())
                  .Post("/user/leaderboard", "level=2")
                  .Json()["data"]["levelData"][0]["score"],
              "321");
}

class DurabilityTest : public testing::TestWithParam<Backend> {};

TEST_P(DurabilityTest, AnAcknowledgedUpdateSurvivesSigkill) {
    // Declared outside the block because the database must outlive the first process and serve the
    // second.
    TestDatabase database(GetParam());
    std::string userId;
    {
        ServiceProcess service(database.Url());
        HttpClient client(service.Port());
        userId = client.Post("/user/login", "deviceId=tablet").Json()["data"]["userId"];
        for (int level = 0; level < 8; ++level) {
            const HttpReply reply = client.Post(
                "/user/update-level", "userId=" + userId + "&level=" + std::to_string(level) +
                                          "&score=" + std::to_string(100 + level));
            // The 200 is the acknowledgement the test is about: without it, a score missing later
            // would prove nothing.
            ASSERT_EQ(reply.status, 200) << reply.body;
        }
        // SIGKILL cannot be caught, so no shutdown code runs that could still write pending
        // scores.
        service.Kill(); // right after the last reply
    }
    ServiceProcess again(database.Url());
    HttpClient client(again.Port());
    // Each level must return its own score, for example 107 on level 7, so a lost or mixed-up
    // update shows.
    for (int level = 0; level < 8; ++level)
        EXPECT_EQ(client.Post("/user/leaderboard", "level=" + std::to_string(level))
                      .Json()["data"]["levelData"][0]["score"],
                  std::to_string(100 + level));
    // The same device must get the same id back, so the player's record has to survive along with
    // the scores.
    EXPECT_EQ(client.Post("/user/login", "deviceId=tablet").Json()["data"]["userId"], userId);
}

INSTANTIATE_TEST_SUITE_P(Backends, DurabilityTest,
                         testing::Values(Backend::Sqlite, Backend::Postgres), BackendName);

} // namespace
