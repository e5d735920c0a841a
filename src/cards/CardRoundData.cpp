/*
 * Fills the settings shared by both card games from a data file's root, taking a new set size only
 * when DealsWell accepts it for the letter count.
 */
#include "cards/CardRoundData.h"

#include "engine/core/DataFile.h"

bool CardRoundData::DealsWell(int letters, int n) {
    const int sets = (letters + n - 1) / n;
    // The left side counts the fillers: 26 letters by 4 make 7 sets with 2 fillers, within 6, so
    // true; by 10 they make 3 sets with 4 fillers, above 2, so false.
    return sets * n - letters <= sets - 1;
}

void CardRoundData::Read(const DataField& root, int mostPairs, float earliestHint) {
    noOfTotalLetters = root["noOfTotalLetters"].Int(1, 26, noOfTotalLetters);
    const DataField pairs = root["noOfCardOnEachSide"];
    const int n = pairs.Int(1, mostPairs, noOfCardOnEachSide);
    if (DealsWell(noOfTotalLetters, n))
        noOfCardOnEachSide = n;
    else
        pairs.Fault("cannot deal " + std::to_string(noOfTotalLetters) +
                    " letters without a letter twice in a set; " +
                    std::to_string(noOfCardOnEachSide) + " is used");
    palette = root["palette"].String(palette);
    timeReward = root["timeReward"].Number(0, 1e6f, timeReward);
    timePenalty = root["timePenalty"].Number(0, 1e6f, timePenalty);

    const DataField hint = root["tutorial"];
    firstTime = hint["firstTime"].Number(earliestHint, 600, firstTime);
    whilePlaying = hint["whilePlaying"].Number(0.1f, 600, whilePlaying);
}
