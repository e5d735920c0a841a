#pragma once
#include <vector>

// One stage of a letter: how many target letters the child must account for
// (cut, or lost off the screen) before the next stage begins.
struct LevelContainer {
    int noOfMainCharacter = 1;
};

// The stages every letter of the reading game plays, in order.
struct LevelPerChar {
    std::vector<LevelContainer> characterLevel;
};
