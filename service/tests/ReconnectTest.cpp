// A PostgreSQL server that restarts under the service closes every pooled connection; the
// calls that follow are answered on fresh ones.
#include "PostgresCluster.h"
#include "RequestHandler.h"
#include "Storage.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <thread>
#include <vector>

using nlohmann::json;

namespace {

constexpr const char* kForm = "application/x-www-form-urlencoded";

TEST(ReconnectTest, EveryCallAfterAServerRestartIsAnswered) {
    PostgresCluster& cluster = PostgresCluster::Shared();
    const auto storage = OpenStorage(cluster.CreateDatabase(), 4);
    CallRules rules;
    rules.loginsPerMinute = rules.updatesPerMinute = 0;
    RequestHandler handler(*storage, rules);
    const auto post = [&](const std::string& path, const std::string& body) {
        return handler.Handle({"POST", path, kForm, body});
    };
    const std::string userId =
        json::parse(post("/user/login", "deviceId=tablet").body)["data"]["userId"];

    // Calls at once from several threads fill the pool with connections.
    const auto burst = [&] {
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t)
            threads.emplace_back([&, t] {
                for (int i = 0; i < 20; ++i)
                    EXPECT_EQ(post("/user/update-level", "userId=" + userId +
                                                             "&level=" + std::to_string(t) +
                                                             "&score=" + std::to_string(1000 + i))
                                  .status,
                              200);
            });
        for (std::thread& thread : threads)
            thread.join();
    };
    burst();
    cluster.Restart();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(post("/user/leaderboard", "level=" + std::to_string(i)).status, 200) << i;
        EXPECT_EQ(post("/user/login", "deviceId=tablet").status, 200) << i;
        EXPECT_EQ(post("/user/update-level", "userId=" + userId + "&level=7&score=5").status, 200)
            << i;
        EXPECT_EQ(handler.Handle({"GET", "/healthz", "", ""}).status, 200) << i;
    }
    cluster.Restart();
    burst(); // updates only, each on a connection that the restart closed
    EXPECT_EQ(
        json::parse(post("/user/leaderboard", "level=7").body)["data"]["levelData"][0]["score"],
        "5");
}

} // namespace
