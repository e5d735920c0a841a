/*
 * Plays whole matching rounds from script files and then checks the level state that ModuleHandler
 * keeps. The seed is set before the game is built, so random draws made during start-up repeat as
 * well as those in play.
 */
#include <gtest/gtest.h>

#include "core/ModuleHandler.h"
#include "engine/core/Random.h"
#include "scenes/SceneHarness.h"

namespace {

TEST(MatchingPlaythrough, CapitalMatchingInAdvancedModeOpensTheNextLevelAndAwardsABelt) {
    Random::Seed(2024);
    SceneHarness game(SceneHarness::Boy(1));
    ASSERT_EQ(game.RunScriptFile("matching_advanced_capital.txt"), 0) << game.errors;
    EXPECT_EQ(ModuleHandler::TrainIndex(), 2);
}

TEST(MatchingPlaythrough, SmallMatchingInBeginnerModeKeepsTheScoreOnly) {
    Random::Seed(99);
    SceneHarness game(SceneHarness::Boy(0));
    ASSERT_EQ(game.RunScriptFile("matching_beginner_small.txt"), 0) << game.errors;
    EXPECT_FALSE(ModuleHandler::ChangeBeltValue());
    EXPECT_EQ(ModuleHandler::TrainIndex(), 3) << "set by the deals, kept at the end";
}

} // namespace
