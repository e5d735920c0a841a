#pragma once
#include "engine/run/RunContext.h"

class World;

// The game as the program sees it: its scenes, the first one, and the
// run-long state that a new run starts from.
namespace Game {
void RegisterScenes(World& world);
const char* FirstScene();
// Puts the state that lives for a run (module choices, mode, player record,
// event listeners) back to a new run's values.
void ResetRunState();
// All three, as a run context takes them.
GameEntry Entry();
} // namespace Game
