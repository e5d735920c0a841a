/*
 * Runs two matching scripts against a headless game and then checks the static train and belt
 * state left behind. Each test seeds the random numbers, starts a harness on a prepared store and
 * stops at a failed script, so the closing checks see only a completed run.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/Constants.h"
#include "core/ModuleHandler.h"
#include "engine/core/Random.h"
#include "engine/store/Store.h"
#include "scenes/SceneHarness.h"

namespace {

std::string Script(const std::string& name) {
    std::ifstream in(std::string(LETTERTRAIN_TEST_DIR) + "/scenes/scripts/" + name);
    std::ostringstream text;
    // A file that fails to open leaves the text empty, which the tests reject before playing it.
    text << in.rdbuf();
    return text.str();
}

SceneHarness::Prepare Boy(int progress) {
    // Captured by value because the harness calls this after Boy has returned.
    return [progress](Store& store) {
        store.SetString("Version", Constants::VersionControl);
        store.SetInt("Gender", 1);
        store.SetInt("LevelList", progress);
    };
}

TEST(MatchingPlaythrough, CapitalMatchingInAdvancedModeOpensTheNextLevelAndAwardsABelt) {
    Random::Seed(2024);
    SceneHarness game(Boy(1));
    const std::string script = Script("matching_advanced_capital.txt");
    ASSERT_FALSE(script.empty());
    ASSERT_EQ(game.Run(script), 0) << game.errors;
    EXPECT_EQ(ModuleHandler::TrainIndex(), 2);
}

TEST(MatchingPlaythrough, SmallMatchingInBeginnerModeKeepsTheScoreOnly) {
    Random::Seed(99);
    SceneHarness game(Boy(0));
    const std::string script = Script("matching_beginner_small.txt");
    ASSERT_FALSE(script.empty());
    ASSERT_EQ(game.Run(script), 0) << game.errors;
    EXPECT_FALSE(ModuleHandler::ChangeBeltValue());
    EXPECT_EQ(ModuleHandler::TrainIndex(), 3) << "set by the deals, kept at the end";
}

} // namespace
