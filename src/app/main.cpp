#include "app/Game.h"
#include "engine/World.h"

int main() {
    World world;
    Game::RegisterScenes(world);
    world.LoadSceneNow(Game::FirstScene());
    return 0;
}
