/*
 * Gives the game fixtures their clock and their way into a scene, all on one SceneHarness.
 */
#include "scenes/SceneGame.h"

#include <gtest/gtest.h>

#include "core/UIDataManager.h"
#include "engine/core/World.h"

namespace {
constexpr float frame = 1.0f / 60;
}

SceneGame::SceneGame(const SceneHarness::Prepare& prepare, int width, int height,
                     const std::string& leaderboard)
    : harness(prepare, width, height, leaderboard) {}

void SceneGame::Open(const std::string& scene, std::optional<LevelsList> level) {
    Frames(1);
    // Set before the load, so it is in place when the scene starts.
    if (level) UIDataManager::Instance->currentLevel = *level;
    world().LoadScene(scene);
    Frames(1);
}

void SceneGame::Wait(double seconds) {
    // Rounds to the nearest frame: 0.33 s gives 19.8 + 0.5 = 20.3, so 20 frames.
    Frames(static_cast<int>(seconds * 60 + 0.5));
}

void SceneGame::Frames(int count) {
    for (int i = 0; i < count; ++i)
        world().Frame(frame);
}

void SceneGame::Script(const std::string& script) {
    // Run appends to errors, so clearing first leaves only this script's messages.
    harness.errors.clear();
    EXPECT_EQ(harness.Run(script), 0) << harness.errors;
}
