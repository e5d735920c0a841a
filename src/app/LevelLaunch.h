#pragma once
#include <array>
#include <string>
#include <string_view>

#include "core/Enumerations.h"

class World;

// The level kinds by the names the command line knows them by, and the
// opening of one of them straight from the program's start (--launch).
namespace LevelLaunch {

struct Level {
    const char* name; // "capital-reading"
    LevelsList kind;
    const std::string& scene;
    int caseCode; // 1 small letters, 2 capital letters
};

// The eight level kinds in LevelsList order.
const std::array<Level, levelCount>& Levels();
// The level of that name; null when there is none.
const Level* Find(std::string_view name);

// Sets up the run as if the child had chosen the level on the beginner map
// (the level's scene is then loaded as the first one): beginner mode, so no
// progress is stored; the level's module and letter case; the level kind,
// carried by a store facade kept across scenes; the player record loaded
// from the store, as the menu loads it. The menu the back button leads to
// opens on the beginner map, without the intro.
void Prepare(World& world, const Level& level);

} // namespace LevelLaunch
