/*
 * Checks how a play's score is counted, shown and saved. Running time adds milliseconds, a wrong
 * action adds timePenalty and a right one subtracts timeReward, so a lower score is better.
 * SaveData folds the score into the mean and play count of the current level kind and adds a row
 * to the history. The tests drive time by hand through world.Frame, so the expected scores can be
 * worked out exactly.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "core/ScoreManager.h"
#include "core/UIDataManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/store/Store.h"
#include "engine/ui/Text.h"
#include "parent/ProgressHistory.h"

namespace {

// The text has at most seven significant digits and drops trailing zeros: a third of 1000 gives
// 333.3333, and 12345678 turns to exponent form, rounded to 1.234568E+07.
TEST(ScoreManager, TextFormatIsTheSameEverywhere) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {{0, "0"},
                          {1234.5f, "1234.5"},
                          {-500, "-500"},
                          {1.0f / 3 * 1000, "333.3333"},
                          {12345678, "1.234568E+07"},
                          {0.25f, "0.25"}};
    for (const Case& c : cases)
        EXPECT_EQ(ScoreManager::FormatScore(c.value), c.text) << c.value;
}

// Builds a small scene with the score, its text and the data facade. The world owns the
// components, so the two pointers are valid only as long as it lives. TearDown closes the store
// while the world still exists.
class ScoreManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Time::Reset();
        Store::Shared().Open(":memory:");
        world.Instantiate(
            [&](GameObject& root) {
                data = root.AddComponent<UIDataManager>();
                score = root.AddComponent<ScoreManager>();
                score->timeReward = 300;
                score->timePenalty = 200;
                score->scoreData = world.CreateObject("score", &root)->AddComponent<Text>();
            },
            "scene");
    }
    void TearDown() override { Store::Shared().Close(); }
    World world;
    UIDataManager* data = nullptr;
    ScoreManager* score = nullptr;
};

TEST_F(ScoreManagerTest, CountsFrameTimeAndShowsItEveryFrameEvenWhenStopped) {
    score->StartTimer();
    for (int i = 0; i < 60; ++i)
        world.Frame(1.0f / 60);
    // Sixty frames of 1/60 s make one second, counted as 1000.
    EXPECT_NEAR(score->GetScore(), 1000, 0.1);
    score->StopTimer();
    score->OnCorrectAction();
    score->OnCorrectAction();
    score->OnWrongAction();
    world.Frame(1.0f / 60);
    // 1000 - 2 * 300 + 200 = 600; the frame just run adds nothing because the clock is stopped.
    EXPECT_NEAR(score->GetScore(), 600, 0.1) << "actions count while the clock is stopped";
    EXPECT_EQ(score->scoreData->text, ScoreManager::FormatScore(score->GetScore()));
    for (int i = 0; i < 5; ++i)
        score->OnCorrectAction();
    world.Frame(1.0f / 60);
    // Five more rewards give 600 - 1500 = -900; the score is not held at zero.
    EXPECT_LT(score->GetScore(), 0) << "many right actions make it negative";
    EXPECT_EQ(score->scoreData->text[0], '-');
}

TEST_F(ScoreManagerTest, SaveDataKeepsARunningMeanPerLevelKind) {
    data->currentLevel = LevelsList::SmallReading;
    // Starting and stopping with no frame between leaves the time at zero, so the score is exactly
    // the one penalty that follows.
    score->StartTimer();
    score->StopTimer();
    score->timePenalty = 5000;
    score->OnWrongAction();
    score->SaveData();
    Store& store = Store::Shared();
    EXPECT_FLOAT_EQ(store.GetFloat("ReadSmallScores", 0), 5000);
    EXPECT_FLOAT_EQ(store.GetFloat("ReadSmallPlayed", 0), 1);

    score->StartTimer();
    score->StopTimer();
    score->timePenalty = 3000;
    score->OnWrongAction();
    score->SaveData();
    // The mean of 5000 and 3000. Had the second play gone on from the first one's score, it would
    // have saved 8000 and given 6500.
    EXPECT_FLOAT_EQ(store.GetFloat("ReadSmallScores", 0), 4000);
    EXPECT_FLOAT_EQ(store.GetFloat("ReadSmallPlayed", 0), 2);
    EXPECT_FALSE(store.HasKey("ReadCapScores")) << "only the level being played";
}

TEST_F(ScoreManagerTest, SaveDataNeverStoresAMeanThatIsNotFinite) {
    // A count of -1 that no menu start has repaired would divide by zero.
    Store& store = Store::Shared();
    store.SetFloat("ReadCapScores", 700);
    store.SetFloat("ReadCapPlayed", -1);
    std::vector<std::string> lines;
    Log::SetSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    score->StartTimer();
    score->StopTimer();
    score->OnWrongAction();
    score->SaveData();
    // The sink writes to a local vector, so it is removed before that vector goes out of scope.
    Log::SetSink({});
    // Both the mean and the count stay as they were, and one log line tells of the refusal.
    EXPECT_FLOAT_EQ(store.GetFloat("ReadCapScores", 0), 700);
    EXPECT_FLOAT_EQ(store.GetFloat("ReadCapPlayed", 0), -1);
    EXPECT_EQ(lines.size(), 1u);
}

} // namespace

// Each saved play leaves a row in the child's history: the letter, the
// wrong tries and the time of all its attempts, or a card level's wrong pairs.
TEST_F(ScoreManagerTest, EachSavedPlayLeavesARowInTheHistory) {
    data->currentLevel = LevelsList::SmallWriting;
    score->PlayLetter('C');
    score->StartTimer();
    score->OnWrongAction();
    for (int i = 0; i < 30; ++i)
        world.Frame(1.0f / 60);
    score->PlayLetter('C'); // tried again: the count goes on
    score->StartTimer();
    score->OnWrongAction();
    for (int i = 0; i < 30; ++i)
        world.Frame(1.0f / 60);
    score->SaveData();

    data->currentLevel = LevelsList::CapitalMemory;
    score->StartTimer();
    score->MissedLetter('B');
    score->OnWrongAction();
    score->MissedLetter('D');
    score->OnWrongAction();
    score->SaveData();

    const auto rows = ProgressHistory::Rows(Store::Shared(), "");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].kind, 6);
    EXPECT_EQ(rows[0].letters, "C");
    EXPECT_EQ(rows[0].wrongTries, 2);
    // Both attempts count: 30 + 30 frames of 1/60 s.
    EXPECT_NEAR(rows[0].seconds, 1.0, 0.02);
    // The score covers the last attempt only, 200 + 500 = 700, although the tries and seconds
    // above span both.
    EXPECT_NEAR(rows[0].score, score->timePenalty + 500, 1);
    // The kind is the number of the LevelsList entry, here CapitalMemory; the row before has 6 for
    // SmallWriting.
    EXPECT_EQ(rows[1].kind, 5);
    EXPECT_EQ(rows[1].letters, "BD");
    EXPECT_EQ(rows[1].wrongTries, 2);
    // The row's time is in seconds since the epoch; the margin of 5 allows for the clock moving on
    // between saving and checking.
    EXPECT_LE(std::abs(rows[1].time - static_cast<int64_t>(std::time(nullptr))), 5);
}
