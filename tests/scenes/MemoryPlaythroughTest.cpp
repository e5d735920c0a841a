/*
 * Plays the memory game to its end and checks what progress it leaves. The two advanced tests
 * start from a store with some levels done, leave the play to a script file and then read the
 * train's place; the beginner test drives a MatchingGame directly, set by set.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "cards/CardScript.h"
#include "cards/MatchingGame.h"
#include "core/ModuleHandler.h"
#include "engine/core/Random.h"
#include "scenes/SceneHarness.h"

namespace {

TEST(MemoryPlaythrough, CapitalMemoryInAdvancedModeOpensTheNextLevelAndAwardsABelt) {
    // Seeded before the harness is built, so that the draws made while the first scene loads
    // repeat from run to run too.
    Random::Seed(11);
    SceneHarness game(SceneHarness::Boy(5));
    ASSERT_EQ(game.RunScriptFile("memory_advanced_capital.txt"), 0) << game.errors;
    EXPECT_EQ(ModuleHandler::TrainIndex(), 6);
}

TEST(MemoryPlaythrough, SmallMemoryEndsTheGameWithEveryLevelPassed) {
    Random::Seed(12);
    SceneHarness game(SceneHarness::Boy(7));
    ASSERT_EQ(game.RunScriptFile("memory_advanced_small.txt"), 0) << game.errors;
    EXPECT_EQ(ModuleHandler::TrainIndex(), 8);
}

// Beginner mode: the small memory wagon plays every set and returns to the
// beginner map; the score is kept, the progress is not, and the train
// points at this level.
TEST(MemoryPlaythrough, SmallMemoryInBeginnerModeKeepsTheScoreOnly) {
    MatchingGame::Setup setup = MatchingGame::Memory();
    setup.mode = 1;
    setup.caseCode = 1;
    setup.progress = 2;
    MatchingGame game(setup);
    // Seven sets cover the alphabet: 26 letters at four pairs a set make 6.5, rounded up.
    for (int set = 0; set < 7; ++set) {
        game.WaitForPlay();
        for (int place = 0; place < 8; ++place) {
            const std::string& letter = game.Card(place).cardName;
            // The cast is needed because islower is undefined for a negative char.
            EXPECT_TRUE(letter.size() == 1 && std::islower(static_cast<unsigned char>(letter[0])))
                << letter;
        }
        game.ClearSet();
        game.Script("tap nextButton\n");
    }
    game.Script("wait-until-scene NewUI 1\n"
                "expect-active beginnerlevelSelectPanel\n"
                "expect-store LevelList 2\n"
                "expect-store MemorySmallPlayed 1\n");
    EXPECT_FALSE(ModuleHandler::ChangeBeltValue());
    EXPECT_EQ(ModuleHandler::TrainIndex(), 7) << "set by the deals, kept at the end";
}

} // namespace
