/*
 * Loads the memory game's settings over their defaults, sharing the dealing rule with the matching
 * game but with tighter limits on the set size and the first hint.
 */
#include "cards/MemorySceneData.h"

#include "cards/MatchingSceneData.h"
#include "engine/core/DataFile.h"

namespace {
constexpr float shownForSeconds = 5; // from a deal until input opens
}

MemorySceneData MemorySceneData::Load(const std::string& relativePath) {
    const DataFile file(relativePath);
    const DataField root = file.Root();
    MemorySceneData data;

    data.noOfTotalLetters = root["noOfTotalLetters"].Int(1, 26, data.noOfTotalLetters);
    const DataField pairs = root["noOfCardOnEachSide"];
    const int n = pairs.Int(1, 6, data.noOfCardOnEachSide);
    // With 26 letters every n from 1 to 6 passes; the test matters for smaller counts. Seven
    // letters with n = 6 make 2 sets with 5 fillers, but only 1 is allowed, so the default stays.
    if (MatchingSceneData::DealsWell(data.noOfTotalLetters, n))
        data.noOfCardOnEachSide = n;
    else
        pairs.Fault("cannot deal " + std::to_string(data.noOfTotalLetters) +
                    " letters without a letter twice in a set; " +
                    std::to_string(data.noOfCardOnEachSide) + " is used");
    data.palette = root["palette"].String(data.palette);
    data.timeReward = root["timeReward"].Number(0, 1e6f, data.timeReward);
    data.timePenalty = root["timePenalty"].Number(0, 1e6f, data.timePenalty);

    const DataField hint = root["tutorial"];
    // The lower limit is 5.5 seconds, half a second after input opens, so 5.2 is refused.
    data.firstTime = hint["firstTime"].Number(shownForSeconds + 0.5f, 600, data.firstTime);
    data.whilePlaying = hint["whilePlaying"].Number(0.1f, 600, data.whilePlaying);
    data.handSpeed = hint["handSpeed"].Number(0.1f, 100, data.handSpeed);
    return data;
}
