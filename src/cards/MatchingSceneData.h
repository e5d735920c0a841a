#pragma once
#include <string>

#include "engine/core/Math.h"

// The numbers and colours of the matching scene that a designer tunes: the
// pairs per set and letters per level, the palette of pair colours, the
// time a right pair takes to go, the score reward and penalty, the hint's
// timing and speeds, and the colour of the string.
struct MatchingSceneData {
    int noOfCardOnEachSide = 4;
    int noOfTotalLetters = 26;
    std::string palette = "data/cardColors.json"; // a belt display list
    float cardHideTime = 0.8f;                    // seconds
    float timeReward = 0;                         // milliseconds off the score for a right pair
    float timePenalty = 0;                        // milliseconds added for a wrong pair
    float firstTime = 5;                          // idle seconds before the first hint of a set
    float whilePlaying = 8;                       // idle seconds before a hint after a touch
    float handSpeedVisible = 6;                   // world units per second
    float handSpeedInvisible = 12;                // world units per second
    Color stringColor{1, 0.42f, 0.42f, 1};

    // Reads the scene data file. Every problem (a missing or mistyped field,
    // a number out of range, a set size that would need more fillers than
    // there are earlier sets) is logged as an error naming the file and the
    // field, and the default above is kept.
    static MatchingSceneData Load(const std::string& relativePath);
    // Whether `letters` dealt in sets of `n` pairs need at most one filler
    // per earlier set to fill the last set up.
    static bool DealsWell(int letters, int n);
};
