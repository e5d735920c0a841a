#pragma once
#include <string>

class DataField;

// What the data files of both card games hold alike: the pairs per set and
// letters per level, the palette of pair colours, the score reward and
// penalty, and when the hint comes.
struct CardRoundData {
    int noOfCardOnEachSide = 4;
    int noOfTotalLetters = 26;
    std::string palette = "data/cardColors.json"; // a belt display list
    float timeReward = 0;                         // milliseconds off the score for a right pair
    float timePenalty = 0;                        // milliseconds added for a wrong pair
    float firstTime;                              // idle seconds before the first hint of a set
    float whilePlaying = 8;                       // idle seconds before a hint after a touch

    explicit CardRoundData(float firstTime) : firstTime(firstTime) {}

    // Reads these fields of `root`, with at most `mostPairs` pairs a set and
    // the first hint no sooner than `earliestHint` seconds. A set size that
    // would need more fillers than there are earlier sets is a fault, and
    // so is every missing, mistyped or out-of-range field; the value before
    // stays.
    void Read(const DataField& root, int mostPairs, float earliestHint);
    // Whether `letters` dealt in sets of `n` pairs need at most one filler
    // per earlier set to fill the last set up.
    static bool DealsWell(int letters, int n);
};
