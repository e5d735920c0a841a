#include <gtest/gtest.h>

#include "core/Constants.h"
#include "engine/core/Random.h"
#include "engine/store/Store.h"
#include "scenes/SceneHarness.h"

namespace {

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The part of a level's script from its level button to the menu's return
// (to its end when `last`), without the lines that enter the map.
std::string LevelPart(const std::string& script, bool last) {
    const size_t start = script.find("tap LevelButton");
    const size_t back = script.find("wait-until-scene NewUI");
    EXPECT_NE(start, std::string::npos);
    EXPECT_NE(back, std::string::npos);
    if (last) return script.substr(start);
    return script.substr(start, script.find('\n', back) + 1 - start);
}

// The whole game in advanced mode from an empty store: the intro and the
// avatar, then the eight levels in their order, each played to its end by
// its own script (every letter, every set), each belt awarded and its next
// button pressed before the train takes the child to the next wagon; after
// the last belt every level is passed, and the store holds what a child who
// finished everything leaves.
TEST(WholeGame, EveryLevelInOrderFromAnEmptyStore) {
    Random::Seed(8);
    SceneHarness game;
    const std::string capitalReading = SceneHarness::ScriptFile("reading_playthrough.txt");
    const std::string smallReading = ReplaceAll(
        ReplaceAll(capitalReading, "LevelButton0", "LevelButton2"), "ReadCap", "ReadSmall");
    const std::string levels[8] = {
        capitalReading,
        SceneHarness::ScriptFile("matching_advanced_capital.txt"),
        smallReading,
        SceneHarness::ScriptFile("matching_beginner_small.txt"),
        SceneHarness::ScriptFile("writing_capital.txt"),
        SceneHarness::ScriptFile("memory_advanced_capital.txt"),
        SceneHarness::ScriptFile("writing_small.txt"),
        SceneHarness::ScriptFile("memory_advanced_small.txt"),
    };
    std::string script = "wait 6.5\n"
                         "tap BoyButton\n"
                         "expect-store Gender 1\n"
                         "wait-until-active AdvancedButton 10\n"
                         "tap AdvancedButton\n"
                         "wait 6\n";
    for (int level = 0; level < 8; ++level) {
        script += LevelPart(levels[level], level == 7);
        if (level == 7) break;
        script += "expect-store LevelList " + std::to_string(level + 1) + "\n" +
                  "wait-until-active nextButton 12\n"
                  "wait 1\n"
                  "tap nextButton\n"
                  "wait 14\n"; // the train takes the child to the next wagon
    }
    ASSERT_EQ(game.Run(script), 0) << game.errors;

    Store& store = game.store();
    EXPECT_EQ(store.GetInt("Gender", 0), 1);
    EXPECT_EQ(store.GetInt("LevelList", -1), 8);
    for (const char* counter : {"ReadCap", "ReadSmall", "WriteCap", "WriteSmall"})
        EXPECT_EQ(store.GetInt(counter, -1), 26) << counter;
    for (const char* played :
         {"ReadCapPlayed", "ReadSmallPlayed", "WriteCapPlayed", "WriteSmallPlayed"})
        EXPECT_EQ(store.GetFloat(played, -1), 26) << played;
    for (const char* played : {"MatchingCapitalPlayed", "MatchingSmallPlayed",
                               "MemoryCapitalPlayed", "MemorySmallPlayed"})
        EXPECT_EQ(store.GetFloat(played, -1), 1) << played;
}

} // namespace
