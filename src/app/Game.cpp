#include "app/Game.h"

#include "engine/World.h"

namespace Game {
void RegisterScenes(World& world) {
    // Until the menu exists the first scene is an empty one.
    world.RegisterScene("NewUI", [](World&) {});
}
const char* FirstScene() { return "NewUI"; }
} // namespace Game
