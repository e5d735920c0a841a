#pragma once
#include <string>

#include "cards/CardRoundData.h"

// The numbers of the memory scene that a designer tunes: those of every card
// round and the hint's speed. The layout lays out 2n card places in two
// rows, so n is at most 6 here, and the first hint of a set comes after
// 10 s: more than the 5 s the set is shown, so no hint falls into it.
struct MemorySceneData : CardRoundData {
    float handSpeed = 4; // world units per second

    MemorySceneData() : CardRoundData(10) {}

    // Reads the scene data file. Every problem (a missing or mistyped field,
    // a number out of range, a set size that would need more fillers than
    // there are earlier sets) is logged as an error naming the file and the
    // field, and the default above is kept.
    static MemorySceneData Load(const std::string& relativePath);
};
