// The service program under clients that misbehave: connection caps, a burst of writes, and what
// it tells of itself (the trusted proxy's clients, metrics, timestamps).
#include "HttpClient.h"
#include "ServiceProcess.h"
#include "SqliteFile.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace {

// The value of one sample of the service's /metrics; -1 when missing.
double Metric(HttpClient& client, const std::string& sample) {
    // The newline before the name ties the match to the start of a line, and the space after it
    // keeps a longer name with the same beginning from matching. The number starts after the name
    // and those two characters, hence the + 2.
    const std::string text = client.Get("/metrics").body;
    const std::size_t at = text.find("\n" + sample + " ");
    return at == std::string::npos ? -1 : std::stod(text.substr(at + sample.size() + 2));
}

// Only 3 of the 7 announced body bytes are sent, so the service has to wait for the rest. Sending
// "el=1" later completes "level=1".
const std::string kHalfRequest =
    "POST /user/leaderboard HTTP/1.1\r\nHost: x\r\nContent-Type: "
    "application/x-www-form-urlencoded\r\nContent-Length: 7\r\n\r\nlev";

TEST(GuardsTest, OneAddressHoldingHalfSentRequestsCannotStarveTheOthers) {
    TempFolder folder;
    ServiceProcess service("sqlite:" + folder.File("lb.sqlite"),
                           {"--max-connections", "30", "--max-connections-per-address", "20"});
    const unsigned short port = service.Port();
    std::vector<std::unique_ptr<HttpClient>> held;
    for (int i = 0; i < 20; ++i) {
        // The second argument is the client's own loopback address, which lets one machine act as
        // several clients for the cap per address.
        held.push_back(std::make_unique<HttpClient>(port, "127.0.0.2"));
        held.back()->SendRaw(kHalfRequest);
    }
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(HttpClient(port, "127.0.0.2").WaitForClose()) << "past the address's cap";

    // Even if the service is slow to notice that earlier readers have gone, 20 held connections
    // and 10 readers make 30, still within the total cap.
    for (int i = 0; i < 10; ++i) {
        HttpClient client(port);
        EXPECT_EQ(client.Post("/user/leaderboard", "level=1").status, 200) << i;
    }
    // The held requests are still there, and are answered once they are whole.
    held.front()->SendRaw("el=1");
    EXPECT_EQ(held.front()->ReadReply().status, 200);

    // The total cap: with the 20 held and this one, 9 more from a third address fill it.
    HttpClient watcher(port);
    // 21 is the 20 held connections plus the watcher. Without this wait of up to two seconds, a
    // reader not yet cleared away would take one of the nine places filled next, and the refusal
    // counts below would be off.
    for (int tries = 0; tries < 200 && Metric(watcher, "leaderboard_connections_open") != 21;
         ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10)); // the ten readers to go
    for (int i = 0; i < 9; ++i)
        held.push_back(std::make_unique<HttpClient>(port, "127.0.0.3"));
    // 21 and 9 make 30, so the service is full, yet a connection it already has is still answered.
    EXPECT_EQ(watcher.Get("/metrics").status, 200);
    EXPECT_TRUE(HttpClient(port).WaitForClose()) << "past the total cap";
    held.clear();
    // The five clients refused by the address cap at the start, and the single one past the total
    // cap.
    EXPECT_EQ(Metric(watcher, "leaderboard_connections_refused_total{cap=\"address\"}"), 5);
    EXPECT_EQ(Metric(watcher, "leaderboard_connections_refused_total{cap=\"total\"}"), 1);
    // Clearing `held` closes 29 connections and leaves only the watcher's.
    for (int tries = 0; tries < 200 && Metric(watcher, "leaderboard_connections_open") != 1;
         ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(HttpClient(port, "127.0.0.2").Post("/user/leaderboard", "level=1").status, 200)
        << "the places are given back";
    EXPECT_NE(service.Log().find("at most 30 connections (20 per address)"), std::string::npos)
        << service.Log();
}

TEST(GuardsTest, ABurstOfNewPlayersLeavesTheWriteAheadLogSmall) {
    TempFolder folder;
    const std::string path = folder.File("lb.sqlite");
    // The login limit is given as 0 because all 2,400 logins come from one address within moments
    // and each must get a 200.
    ServiceProcess service("sqlite:" + path, {"--wal-limit", "1", "--logins-per-minute", "0"});
    std::atomic<bool> done = false;
    // Not atomic: only the watcher thread touches it until the join, and it is read after that.
    long long largest = 0;
    std::thread watcher([&] {
        while (!done) {
            largest = std::max(largest, WalFileBytes(path));
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    // Four clients log 2,400 new devices in, and one reads rankings all along, as a busy
    // server's readers would. Without emptying, the log grows past 8 MiB meanwhile.
    constexpr int kLoginsEach = 600;
    std::vector<std::thread> clients;
    // Counts the clients still logging in; the fifth thread keeps reading rankings until it
    // reaches 0.
    std::atomic<int> writing = 4;
    for (int c = 0; c < 5; ++c)
        clients.emplace_back([&, c] {
            // One client per thread, since a client's stream and buffer serve one exchange at a
            // time.
            HttpClient client(service.Port());
            if (c == 4) {
                while (writing > 0)
                    ASSERT_EQ(client.Post("/user/leaderboard", "level=0").status, 200);
                return;
            }
            for (int i = 0; i < kLoginsEach; ++i)
                ASSERT_EQ(client
                              .Post("/user/login",
                                    "deviceId=burst-" + std::to_string(c) + "-" + std::to_string(i))
                              .status,
                          200);
            --writing;
        });
    for (std::thread& client : clients)
        client.join();
    // Set only after all clients have ended, so the log file is sampled during the whole burst.
    done = true;
    watcher.join();
    // 4 << 20 is 4 MiB, four times the limit: the log may overshoot between two emptyings but must
    // not keep growing.
    EXPECT_LT(largest, 4ll << 20) << "of a 1 MiB limit";
}

TEST(GuardsTest, ClientsBehindTheTrustedProxyAreToldApartAndMetricsStayLocal) {
    TempFolder folder;
    ServiceProcess service(
        "sqlite:" + folder.File("lb.sqlite"),
        {"--trusted-proxy", "127.0.0.1", "--logins-per-minute", "2", "--access-log"});
    HttpClient proxy(service.Port()), neighbour(service.Port(), "127.0.0.2");
    const auto login = [](HttpClient& client, const std::string& forwardedFor) {
        return client
            .Post("/user/login", "deviceId=a", HttpClient::kForm,
                  {{"X-Forwarded-For", forwardedFor}})
            .status;
    };
    // The proxy appends its client's address; what the client itself claimed comes before.
    EXPECT_EQ(login(proxy, "198.51.100.7, 203.0.113.5"), 200);
    EXPECT_EQ(login(proxy, "203.0.113.5"), 200);
    EXPECT_EQ(login(proxy, "10.0.0.1,203.0.113.5"), 429);
    EXPECT_EQ(login(proxy, "203.0.113.6"), 200);
    // Anyone else's X-Forwarded-For is not believed.
    EXPECT_EQ(login(neighbour, "203.0.113.9"), 200);
    EXPECT_EQ(login(neighbour, "203.0.113.10"), 200);
    // Three different claimed addresses, yet the third login is refused: they are all counted
    // under the neighbour's connection address.
    EXPECT_EQ(login(neighbour, "203.0.113.11"), 429);

    // Through the proxy, /metrics would be open to the proxy's whole public.
    EXPECT_EQ(proxy.Get("/metrics").status, 404);
    const HttpReply metrics = neighbour.Get("/metrics");
    EXPECT_EQ(metrics.status, 200);
    // One 429 came through the proxy and one from the neighbour.
    EXPECT_NE(metrics.body.find("leaderboard_requests_total{call=\"user/login\",status=\"429\"} 2"),
              std::string::npos)
        << metrics.body;

    const std::string log = service.Log();
    // The access log names the forwarded client for the proxy's request and the connection's own
    // address for the neighbour's.
    EXPECT_NE(log.find(" 203.0.113.5 POST /user/login 429 "), std::string::npos) << log;
    EXPECT_NE(log.find(" 127.0.0.2 POST /user/login 429 "), std::string::npos) << log;
    const std::regex stamped(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z lettertrain-leaderboard )");
    EXPECT_TRUE(std::regex_search(log, stamped)) << log;
}

TEST(GuardsTest, MetricsOnAnAddressOfTheirOwnAreServedOnlyThere) {
    TempFolder folder;
    ServiceProcess service("sqlite:" + folder.File("lb.sqlite"),
                           {"--metrics-listen", "127.0.0.1:0"});
    std::smatch match;
    const std::string log = service.Log();
    // Port 0 lets the system choose a free port, so the real one has to be read from the service's
    // log.
    ASSERT_TRUE(std::regex_search(log, match, std::regex("metrics on 127\\.0\\.0\\.1:([0-9]+)")))
        << log;
    const auto metricsPort = static_cast<unsigned short>(std::stoi(match[1]));
    EXPECT_EQ(HttpClient(service.Port()).Get("/metrics").status, 404);
    HttpClient metrics(metricsPort);
    const HttpReply reply = metrics.Get("/metrics");
    EXPECT_EQ(reply.status, 200);
    EXPECT_NE(reply.body.find("# TYPE leaderboard_request_duration_seconds histogram"),
              std::string::npos);
    EXPECT_NE(reply.body.find("leaderboard_sqlite_wal_bytes "), std::string::npos);
    // The split works both ways: the main port gives 404 for metrics, and the metrics port gives
    // 404 for the game's calls.
    EXPECT_EQ(metrics.Post("/user/leaderboard", "level=1").status, 404);
}

} // namespace
