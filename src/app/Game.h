#pragma once
class World;

// Registers the game's scenes with a world and names the first one.
namespace Game {
void RegisterScenes(World& world);
const char* FirstScene();
} // namespace Game
