#pragma once
#include <string>

#include "cards/CardRoundData.h"
#include "engine/core/Math.h"

// The numbers and colours of the matching scene that a designer tunes: those
// of every card round, the time a right pair takes to go, the hand's speeds
// and the colour of the string.
struct MatchingSceneData : CardRoundData {
    float cardHideTime = 0.8f;     // seconds
    float handSpeedVisible = 6;    // world units per second
    float handSpeedInvisible = 12; // world units per second
    Color stringColor{1, 0.42f, 0.42f, 1};

    MatchingSceneData() : CardRoundData(5) {}

    // Reads the scene data file. Every problem (a missing or mistyped field,
    // a number out of range, a set size that would need more fillers than
    // there are earlier sets) is logged as an error naming the file and the
    // field, and the default above is kept.
    static MatchingSceneData Load(const std::string& relativePath);
};
