/*
 * Runs the whole capital reading level from a script, on a store prepared with a version and a
 * gender but no progress, then checks the stored results.
 */
#include <gtest/gtest.h>

#include "core/Constants.h"
#include "core/ModuleHandler.h"
#include "engine/core/Random.h"
#include "engine/store/Store.h"
#include "scenes/SceneHarness.h"

namespace {

TEST(ReadingPlaythrough, CapitalAToZInAdvancedModeOpensTheNextLevel) {
    Random::Seed(2024);
    SceneHarness game([](Store& store) {
        store.SetString("Version", Constants::VersionControl);
        store.SetInt("Gender", 1);
    });
    ASSERT_EQ(game.RunScriptFile("reading_playthrough.txt"), 0) << game.errors;
    EXPECT_FALSE(ModuleHandler::ChangeBeltValue()) << "the menu took up the award";
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(game.store().GetInt("ReadCap", -1), 26);
    EXPECT_EQ(game.store().GetFloat("ReadCapPlayed", -1), 26) << "every letter scored once";
}

} // namespace
