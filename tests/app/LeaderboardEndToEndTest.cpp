// The game against the real leaderboard service, both as built: the menu
// logs in, a finished letter sends its score, and the ranking screen shows
// the row the service keeps.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "app/LeaderboardService.h"
#include "app/ProgramTest.h"
#include "core/ScoreManager.h"
#include "core/UIDataManager.h"
#include "engine/store/Store.h"

namespace {

using nlohmann::json;

class LeaderboardEndToEndTest : public ProgramTest {};

// The ranking of capital reading, once it holds a row: the score goes out as
// the letter ends, its reply may still be on the way when the run is over.
json ReadingRanking(const LeaderboardService& service) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    json reply;
    do {
        reply = service.Post("/user/leaderboard", "level=0");
        if (reply.is_object() && !reply["data"]["levelData"].empty()) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    } while (std::chrono::steady_clock::now() < giveUp);
    return reply;
}

TEST_F(LeaderboardEndToEndTest, AFinishedLetterReachesTheRankingScreenUnderThePublicNumber) {
    const LeaderboardService service(folder);
    const std::string address = service.Address();

    const Outcome played = Run({"--headless", "--seed", "3", "--leaderboard", address, "--run",
                                LETTERTRAIN_TEST_DIR "/app/scripts/leaderboard_first_letter.txt"});
    ASSERT_EQ(played.code, 0) << played.out << played.err << service.Log();

    std::string secret;
    float levelScore = 0;
    {
        Store store;
        ASSERT_TRUE(store.Open((folder / "store.sqlite").string()));
        secret = store.GetString(UIDataManager::userId);
        levelScore = store.GetFloat(UIDataManager::ScoresForLevels[0]);
    }
    ASSERT_GE(secret.size(), 22u) << "the login's user id is stored: \"" << secret << "\"";

    // The service keeps one row: the player's public number, never the
    // stored user id, with the level's score as the game keeps it.
    const json ranking = ReadingRanking(service);
    ASSERT_TRUE(ranking.is_object()) << service.Log();
    EXPECT_EQ(ranking["status"], true);
    const json& rows = ranking["data"]["levelData"];
    ASSERT_EQ(rows.size(), 1u) << ranking.dump();
    const std::string number = rows[0]["userId"];
    const std::string score = rows[0]["score"];
    EXPECT_EQ(rows[0]["level"], "0");
    EXPECT_EQ(score, ScoreManager::FormatScore(levelScore));
    ASSERT_FALSE(number.empty());
    EXPECT_EQ(number.find_first_not_of("0123456789"), std::string::npos) << number;
    EXPECT_NE(number, secret);

    // The stored id is the credential the service knows: a score posted with
    // it is taken; one posted with the public number is refused.
    const json taken = service.Post("/user/update-level", "userId=" + secret + "&level=1&score=5");
    EXPECT_EQ(taken["status"], true) << taken.dump();
    EXPECT_EQ(taken["data"]["userId"], secret);
    const json refused =
        service.Post("/user/update-level", "userId=" + number + "&level=1&score=4");
    EXPECT_EQ(refused["status"], false) << refused.dump();

    // A second run on the same store logs in again and opens the ranking from
    // the beginner map, where the train stands at capital reading.
    std::ofstream(folder / "ranking.txt") << "wait-until-active BeginnerButton 9\n"
                                             "tap BeginnerButton\n"
                                             "wait 10.2\n"
                                             "tap leaderboardButton\n"
                                             "expect-active leaderboardPanel\n"
                                             "expect-text leaderboardHeader \"Reading Capital\"\n"
                                             "wait-until-active scoreBar0 30\n"
                                             "expect-inactive loadingScreen\n"
                                             "expect-text scoreBar0/userNameArea/userName Guest-"
                                          << number << "\nexpect-text scoreBar0/scoreArea/score "
                                          << score << "\nexpect-inactive scoreBar1\n";
    const Outcome shown = Run({"--headless", "--leaderboard", address, "--run", "ranking.txt"});
    EXPECT_EQ(shown.code, 0) << shown.out << shown.err << service.Log();

    Store store;
    ASSERT_TRUE(store.Open((folder / "store.sqlite").string()));
    EXPECT_EQ(store.GetString(UIDataManager::userId), secret) << "the same device, the same id";
}

} // namespace
