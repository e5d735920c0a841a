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
    text << in.rdbuf();
    return text.str();
}

SceneHarness::Prepare Boy(int progress) {
    return [progress](Store& store) {
        store.SetString("Version", Constants::VersionControl);
        store.SetInt("Gender", 1);
        store.SetInt("LevelList", progress);
    };
}

TEST(MemoryPlaythrough, CapitalMemoryInAdvancedModeOpensTheNextLevelAndAwardsABelt) {
    Random::Seed(11);
    SceneHarness game(Boy(5));
    const std::string script = Script("memory_advanced_capital.txt");
    ASSERT_FALSE(script.empty());
    ASSERT_EQ(game.Run(script), 0) << game.errors;
    EXPECT_EQ(ModuleHandler::TrainIndex(), 6);
}

TEST(MemoryPlaythrough, SmallMemoryEndsTheGameWithEveryLevelPassed) {
    Random::Seed(12);
    SceneHarness game(Boy(7));
    const std::string script = Script("memory_advanced_small.txt");
    ASSERT_FALSE(script.empty());
    ASSERT_EQ(game.Run(script), 0) << game.errors;
    EXPECT_EQ(ModuleHandler::TrainIndex(), 8);
}

} // namespace
