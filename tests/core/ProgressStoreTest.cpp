/*
 * Runs the menu's start and close against a store held in memory and checks what ends up in the
 * store, in the shared record and in the log. MenuStart compares the stored version marker with
 * the program's own: a mismatch resets progress, a match loads the values into the record and
 * repairs those out of range. MenuClose copies the record back, which is how later changes to it
 * reach the store. The tests fill the store, call MenuStart and read both sides; one plays a whole
 * letter through the scenes to show that the repair comes before the first score.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/Constants.h"
#include "core/DataManager.h"
#include "core/GameSubscriptionStatus.h"
#include "core/PlayerPRef.h"
#include "core/UIDataManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/store/Store.h"
#include "scenes/SceneHarness.h"

namespace {

// Gives each test an empty store and a reset record. Both are shared objects that outlive the
// fixture, so without this set-up one test would see what another left behind.
class ProgressStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        store.Open(":memory:");
        GameSubscriptionStatus::Reset();
        // The line is copied into a string because the text behind the view may be gone once the
        // sink returns.
        Log::SetSink([this](LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    void TearDown() override {
        // The sink holds a pointer to this fixture, so it has to go before the fixture is
        // destroyed; a later log line would otherwise write into a dead vector.
        Log::SetSink({});
        store.Close();
    }
    Store& store = Store::Shared();
    GameSubscriptionStatus& record = GameSubscriptionStatus::Shared();
    std::vector<std::string> lines;
};

TEST_F(ProgressStoreTest, AnEmptyStoreIsResetAsAFirstRun) {
    UIDataManager::MenuStart(record);
    // The fallbacks "?" and 99 differ from the expected values, so a key that the reset failed to
    // write fails its check instead of passing by default.
    EXPECT_EQ(store.GetString("Version", "?"), "v15.11.18.lock.0");
    EXPECT_EQ(store.GetInt("writleIndex", 99), -1);
    for (const char* key :
         {"Gender", "LevelList", "ReadCap", "ReadSmall", "WriteCap", "WriteSmall"})
        EXPECT_EQ(store.GetInt(key, 99), 0) << key;
    EXPECT_TRUE(store.HasKey("UserIdString"));
    EXPECT_EQ(store.GetString("UserIdString", "?"), "");
    EXPECT_EQ(record.gender, Gender::NONE);
    EXPECT_EQ(record.LevelList, 0);
    EXPECT_EQ(record.beltLevelIndex, -1);
    // A store without keys is reset silently; the log line is for a store that already held
    // something.
    EXPECT_TRUE(lines.empty());
}

// The reset is selective: level progress and gender return to their first-run values, while the
// name, LevelIndex and the score means stay as stored.
TEST_F(ProgressStoreTest, AnotherVersionResetsProgressButKeepsNameScoresAndBeltDisplay) {
    store.SetString("Version", "v1");
    store.SetString("UserName", "Mia");
    store.SetString("UserIdString", "42");
    store.SetInt("Gender", 2);
    store.SetInt("LevelList", 5);
    store.SetInt("ReadCap", 26);
    store.SetInt("LevelIndex", 3);
    store.SetFloat("ReadCapScores", 1234.5f);
    UIDataManager::MenuStart(record);
    EXPECT_EQ(store.GetString("UserName", ""), "Mia");
    EXPECT_EQ(record.userName, "Mia");
    EXPECT_EQ(store.GetInt("LevelList", 9), 0);
    EXPECT_EQ(store.GetInt("ReadCap", 9), 0);
    EXPECT_EQ(store.GetInt("Gender", 9), 0);
    EXPECT_EQ(store.GetString("UserIdString", "?"), "");
    EXPECT_EQ(store.GetInt("LevelIndex", 0), 3);
    EXPECT_FLOAT_EQ(store.GetFloat("ReadCapScores", 0), 1234.5f);
}

TEST_F(ProgressStoreTest, TheSameVersionKeepsEverythingAndCloseWritesTheRecordBack) {
    store.SetString("Version", Constants::VersionControl);
    store.SetString("UserIdString", "7");
    store.SetInt("Gender", 1);
    store.SetInt("LevelList", 3);
    store.SetInt("ReadCap", 26);
    store.SetInt("ReadSmall", 4);
    store.SetInt("WriteCap", 2);
    store.SetInt("WriteSmall", 1);
    store.SetInt("writleIndex", 2);
    // The four letter counts differ (26, 4, 2, 1), so two store keys swapped on their way into the
    // record's fields would show.
    UIDataManager::MenuStart(record);
    EXPECT_EQ(record.userId, "7");
    EXPECT_EQ(record.gender, Gender::BOY);
    EXPECT_EQ(record.LevelList, 3);
    EXPECT_EQ(record.readingCapitalAlphabetIndex, 26);
    EXPECT_EQ(record.readingSmallAlphabetIndex, 4);
    EXPECT_EQ(record.writingCapitalAlphabetIndex, 2);
    EXPECT_EQ(record.writingSmallAlphabetIndex, 1);
    EXPECT_EQ(record.beltLevelIndex, 2);

    // Only the record changes here, so the new values can be in the store only if MenuClose wrote
    // them. ReadCap was not touched and must still be 26 afterwards.
    record.LevelList = 4;
    record.gender = Gender::GIRL;
    record.userId = "8";
    UIDataManager::MenuClose(record);
    EXPECT_EQ(store.GetInt("LevelList", 0), 4);
    EXPECT_EQ(store.GetInt("Gender", 0), 2);
    EXPECT_EQ(store.GetString("UserIdString", ""), "8");
    EXPECT_EQ(store.GetInt("ReadCap", 0), 26);
}

TEST_F(ProgressStoreTest, OutOfRangeValuesAreBroughtIntoRangeWithOneLineEach) {
    store.SetString("Version", Constants::VersionControl);
    struct Case {
        const char* key;
        int stored, loaded;
    };
    // Numbers go to the nearest end of their range: 9 becomes 8, -1 becomes 0, 1000 becomes 26.
    // Gender is different: an unknown 7 becomes 0 (NONE), not the nearest valid 2. WriteSmall sits
    // exactly on its limit of 26 and must pass without a log line.
    const Case cases[] = {{"LevelList", 9, 8},  {"Gender", 7, 0},       {"ReadCap", 27, 26},
                          {"ReadSmall", -1, 0}, {"WriteCap", 1000, 26}, {"WriteSmall", 26, 26}};
    for (const Case& c : cases)
        store.SetInt(c.key, c.stored);
    UIDataManager::MenuStart(record);
    EXPECT_EQ(record.LevelList, 8);
    EXPECT_EQ(record.gender, Gender::NONE);
    EXPECT_EQ(record.readingCapitalAlphabetIndex, 26);
    EXPECT_EQ(record.readingSmallAlphabetIndex, 0);
    EXPECT_EQ(record.writingCapitalAlphabetIndex, 26);
    EXPECT_EQ(record.writingSmallAlphabetIndex, 26);
    ASSERT_EQ(lines.size(), 5u) << "one line per damaged key, none for WriteSmall";
    for (const Case& c : cases) {
        // The key is searched for with its quotation marks, so a line about a longer key such as
        // "ReadCapPlayed" cannot count for "ReadCap".
        const bool named = std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find(std::string("\"") + c.key + "\"") != std::string::npos;
        });
        EXPECT_EQ(named, c.stored != c.loaded) << c.key;
        // The repair is written back, not just applied to the record, so the next start finds a
        // sound value.
        EXPECT_EQ(store.GetInt(c.key, -99), c.loaded) << c.key << " repaired in the store";
    }
}

TEST_F(ProgressStoreTest, AResetSaysInOneLineWhy) {
    struct Case {
        const char* version; // nullptr: no marker stored
        const char* why;
    } cases[] = {{"v1", "\"v1\" is not \"v15.11.18.lock.0\""},
                 {nullptr, "no data version"},
                 {"V15.11.18.LOCK.0", "\"V15.11.18.LOCK.0\" is not"}};
    // The store and the captured lines are cleared for each case, or the marker and the message of
    // the case before would still count. The third marker differs from the right one only in its
    // letter case, which shows that the comparison is exact.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        store.DeleteAll();
        lines.clear();
        if (c.version) store.SetString("Version", c.version);
        // This key keeps the store from being empty when no marker is set; an empty store would be
        // reset without the line checked below.
        store.SetInt("LevelList", 5);
        UIDataManager::MenuStart(record);
        EXPECT_EQ(store.GetInt("LevelList", 9), 0);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("reset"), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(c.why), std::string::npos) << lines[0];
    }
}

// A play count must be finite and not negative, while a mean need only be finite: right answers
// subtract from a score, so -250 is kept.
TEST_F(ProgressStoreTest, DamagedPlayCountsAndMeansStartAgainFromZeroWithOneLineEach) {
    store.SetString("Version", Constants::VersionControl);
    const float infinity = std::numeric_limits<float>::infinity();
    struct Case {
        const char* key;
        float stored, kept;
    };
    const Case cases[] = {{"ReadCapPlayed", -1, 0},          {"WriteCapPlayed", infinity, 0},
                          {"ReadSmallScores", -infinity, 0}, {"MemorySmallScores", infinity, 0},
                          {"ReadSmallPlayed", 3, 3},         {"WriteSmallScores", -250, -250}};
    for (const Case& c : cases)
        store.SetFloat(c.key, c.stored);
    UIDataManager::MenuStart(record);
    for (const Case& c : cases)
        EXPECT_EQ(store.GetFloat(c.key, 99), c.kept) << c.key;
    ASSERT_EQ(lines.size(), 4u) << "a negative mean is a fine score";
    for (const Case& c : cases) {
        const bool named = std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find(std::string("\"") + c.key + "\"") != std::string::npos;
        });
        EXPECT_EQ(named, c.stored != c.kept) << c.key;
    }
}

// A play count of -1 in the store, then one letter read to its end: the
// menu start repairs the count, so the letter's score becomes the mean.
TEST(ProgressStoreRun, ADamagedPlayCountIsRepairedBeforeTheFirstScore) {
    // A fixed seed makes the random choices of the run repeat, so the script meets the same game
    // each time.
    Random::Seed(7);
    SceneHarness game([](Store& prepared) {
        prepared.SetString("Version", Constants::VersionControl);
        prepared.SetInt("Gender", 1);
        prepared.SetFloat("ReadCapPlayed", -1);
    });
    // Each swipe waits until Main is active again, since the next one must not be sent before the
    // letter can take it. Run gives 0 when the whole script succeeds; otherwise the errors are
    // printed.
    ASSERT_EQ(game.Run("wait-until-active AdvancedButton 9\n"
                       "tap AdvancedButton\n"
                       "wait 6\n"
                       "tap LevelButton0\n"
                       "wait-until-scene Reading 1\n"
                       "wait 0.5\n"
                       "tap playWholeAlphabetButton\n"
                       "wait 0.3\n"
                       "tap carousalButton\n"
                       "wait-until-active player 15\n"
                       "wait-until-active Main 10\n"
                       "swipe Main\n"
                       "wait-until-active Main 10\n"
                       "swipe Main\n"
                       "wait-until-active Main 10\n"
                       "swipe Main\n"
                       "wait-until-active nextButton 6\n"
                       "expect-store ReadCap 1\n"),
              0)
        << game.errors;
    // The fallback of -1 makes a mean that was never stored fail the check for a positive value.
    // Without the repair, the new count would be -1 + 1 = 0, which cannot divide the total.
    const float mean = game.store().GetFloat("ReadCapScores", -1);
    EXPECT_TRUE(std::isfinite(mean)) << mean;
    EXPECT_GT(mean, 0) << "the time the letter took";
    EXPECT_EQ(game.store().GetFloat("ReadCapPlayed", -1), 1);
}

TEST_F(ProgressStoreTest, FacadeDeleteAllAndTestValue) {
    World world;
    auto* first = world.CreateObject("data")->AddComponent<UIDataManager>();
    world.CreateObject("later")->AddComponent<UIDataManager>();
    EXPECT_EQ(UIDataManager::Instance, first) << "a later facade does not replace the first";
    first->SetIntValue("ReadCap", 3);
    EXPECT_EQ(store.GetInt("ReadCap", 0), 3) << "the facade and the store share values";
    first->SetFloatValue("ReadCapScores", 2.5f);
    EXPECT_FLOAT_EQ(first->GetFloatValue("ReadCapScores", 0), 2.5f);
    first->SetStringValue("UserName", "Ali");
    EXPECT_EQ(first->GetStringValue("UserName", ""), "Ali");

    auto* data = world.CreateObject("test")->AddComponent<DataManager>();
    data->TestVar(5);
    EXPECT_EQ(store.GetInt("TestVar", 0), 5);
    EXPECT_EQ(data->TestVar(), 5);

    // This removes the version marker along with the rest, so the MenuStart below finds an empty
    // store and writes the marker anew.
    world.CreateObject("prefs")->AddComponent<PlayerPRef>()->DeleteAllPrefs();
    EXPECT_FALSE(store.HasKey("ReadCap"));
    UIDataManager::MenuStart(record);
    EXPECT_EQ(store.GetString("Version", ""), Constants::VersionControl) << "reset as a first run";
}

} // namespace
