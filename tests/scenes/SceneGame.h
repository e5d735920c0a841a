#pragma once
#include <optional>
#include <string>

#include "core/Enumerations.h"
#include "scenes/SceneHarness.h"

// What the games' test fixtures share: a run on a store prepared for the
// player, the game scene opened from the main menu as a level button does,
// time on the virtual clock one frame of 1/60 s at a time, and scripts that
// must pass.
class SceneGame {
  public:
    World& world() { return harness.world(); }
    Store& store() { return harness.store(); }
    // Runs the scene for `seconds` (whole frames).
    void Wait(double seconds);
    void Frames(int count);
    // Plays a scenario script; fails the test with its messages unless it passes.
    void Script(const std::string& script);

    SceneHarness harness;

  protected:
    SceneGame(const SceneHarness::Prepare& prepare, int width, int height,
              const std::string& leaderboard = "off");
    // After the menu's first frame, loads `scene` (with the level kind the
    // router would note, if any) and runs its first frame.
    void Open(const std::string& scene, std::optional<LevelsList> level);
};
