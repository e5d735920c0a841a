// Rankings read from a PostgreSQL replica, everything else from the primary.
#include "RequestHandler.h"
#include "Storage.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

TEST(ReplicaTest, RankingsComeFromTheReplicaAndScoresGoToThePrimary) {
    const TestDatabase primary(Backend::Postgres), replica(Backend::Postgres);
    // A stand-in for a replica: a database of the same schema holding a ranking of its own, so
    // that it shows where each call went.
    {
        const auto other = OpenStorage(replica.Url(), 1);
        other->UpdateLevel(other->Login("on the replica").userId, 0, 42);
    }
    const auto storage = OpenStorage(primary.Url(), 2, replica.Url());
    RequestHandler handler(*storage);
    const auto post = [&](const std::string& path, const std::string& body) {
        const HttpResponse reply =
            handler.Handle({"POST", path, "application/x-www-form-urlencoded", body});
        EXPECT_EQ(reply.status, 200) << reply.body;
        return json::parse(reply.body)["data"];
    };

    const std::string userId = post("/user/login", "deviceId=tablet")["userId"];
    post("/user/update-level", "userId=" + userId + "&level=0&score=7");
    EXPECT_EQ(post("/user/leaderboard", "level=0")["levelData"],
              json::parse(R"([{"userId": "1", "level": "0", "score": "42"}])"));
    EXPECT_EQ(primary.Query("SELECT COUNT(*) FROM entries"), "1");
    EXPECT_EQ(replica.Query("SELECT score FROM entries"), "42");
    EXPECT_EQ(handler.Handle({"GET", "/healthz", "", ""}).status, 200);
}

} // namespace
