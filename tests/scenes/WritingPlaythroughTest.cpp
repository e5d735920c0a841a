#include <gtest/gtest.h>

#include "core/ModuleHandler.h"
#include "engine/core/Random.h"
#include "engine/store/Store.h"
#include "scenes/SceneHarness.h"

namespace {

struct Playthrough {
    const char* script;
    // Values of LevelList: the one put into the store, and the one expected once the script has
    // run.
    int levelBefore, levelAfter;
    const char* counter;
    const char* played;
};

class WritingPlaythrough : public ::testing::TestWithParam<Playthrough> {};

// Every letter of a case traced point by point in advanced mode: after the
// last one the main menu opens with the next level open and takes up the
// belt award.
TEST_P(WritingPlaythrough, EveryLetterTracedOpensTheNextLevel) {
    const Playthrough& p = GetParam();
    Random::Seed(2024);
    SceneHarness game(SceneHarness::Boy(p.levelBefore));
    ASSERT_EQ(game.RunScriptFile(p.script), 0) << game.errors;
    EXPECT_FALSE(ModuleHandler::ChangeBeltValue()) << "the menu took up the award";
    EXPECT_EQ(game.store().GetInt("LevelList", -1), p.levelAfter);
    EXPECT_EQ(game.store().GetInt(p.counter, -1), 26);
    EXPECT_EQ(game.store().GetFloat(p.played, -1), 26) << "every letter scored once";
}

INSTANTIATE_TEST_SUITE_P(
    BothCases, WritingPlaythrough,
    ::testing::Values(Playthrough{"writing_capital.txt", 4, 5, "WriteCap", "WriteCapPlayed"},
                      Playthrough{"writing_small.txt", 6, 7, "WriteSmall", "WriteSmallPlayed"}),
    [](const auto& info) {
        return std::string(info.param.counter) == "WriteCap" ? "Capital" : "Small";
    });

} // namespace
