#pragma once
#include <string>

// The numbers of the memory scene that a designer tunes: the pairs per set
// and letters per level, the palette of pair colours, the score reward and
// penalty, and the hint's timing and speed. The layout lays out 2n card
// places in two rows, so n is at most 6 here.
struct MemorySceneData {
    int noOfCardOnEachSide = 4;
    int noOfTotalLetters = 26;
    std::string palette = "data/cardColors.json"; // a belt display list
    float timeReward = 0;                         // milliseconds off the score for a right pair
    float timePenalty = 0;                        // milliseconds added for a wrong pair
    // Idle seconds before the first hint of a set, counted from the deal:
    // more than the 5 s the set is shown, so no hint falls into it.
    float firstTime = 10;
    float whilePlaying = 8; // idle seconds before a hint after a touch
    float handSpeed = 4;    // world units per second

    // Reads the scene data file. Every problem (a missing or mistyped field,
    // a number out of range, a set size that would need more fillers than
    // there are earlier sets) is logged as an error naming the file and the
    // field, and the default above is kept.
    static MemorySceneData Load(const std::string& relativePath);
};
