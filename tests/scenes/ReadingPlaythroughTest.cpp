/*
 * Plays one reading script through the capital letters on a store with no LevelList set, then
 * checks the award flag and two stored results. The store is in memory, so it is read before the
 * harness goes out of scope.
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
    text << in.rdbuf();
    return text.str();
}

TEST(ReadingPlaythrough, CapitalAToZInAdvancedModeOpensTheNextLevel) {
    Random::Seed(2024);
    SceneHarness game([](Store& store) {
        store.SetString("Version", Constants::VersionControl);
        store.SetInt("Gender", 1);
    });
    const std::string script = Script("reading_playthrough.txt");
    ASSERT_FALSE(script.empty());
    ASSERT_EQ(game.Run(script), 0) << game.errors;
    EXPECT_FALSE(ModuleHandler::ChangeBeltValue()) << "the menu took up the award";
    // The default of -1 tells a key that was never written from a stored 0.
    EXPECT_EQ(game.store().GetInt("ReadCap", -1), 26);
    EXPECT_EQ(game.store().GetFloat("ReadCapPlayed", -1), 26) << "every letter scored once";
}

} // namespace
