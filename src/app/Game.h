#pragma once
#include <string>

#include "engine/run/RunContext.h"

class World;

// The game as the program sees it: its scenes, the first one, and the
// run-long state that a new run starts from.
namespace Game {
// The scenes of a run with these settings.
void RegisterScenes(World& world, const RunSettings& settings);
// What a run of the game does first, once its store is open: the store
// reads and writes the active child's keys; then the scenes are registered.
void OpenRun(World& world, const RunSettings& settings);
const char* FirstScene();
// Whether the game has a scene of that name (some are still to come).
bool HasScene(const std::string& name);
// Puts the state that lives for a run (module choices, mode, player record,
// event listeners) back to a new run's values.
void ResetRunState();
// All three, as a run context takes them.
GameEntry Entry();
} // namespace Game
