/*
 * Fills a settings record from a data file, field by field. Each read passes the field's allowed
 * range, where it has one, and the record's present value as the fallback, so a bad field costs
 * only itself. The set size alone needs a second check, against the letter count.
 */
#include "cards/MatchingSceneData.h"

#include "engine/core/DataFile.h"

// Rounds the set count up, then compares the empty places with the earlier sets. For 26 letters, n
// = 4 gives 7 sets and 2 fillers, which fits; n = 8 gives 4 sets and 6 fillers, more than 3. n
// must not be 0.
bool MatchingSceneData::DealsWell(int letters, int n) {
    const int sets = (letters + n - 1) / n;
    return sets * n - letters <= sets - 1;
}

MatchingSceneData MatchingSceneData::Load(const std::string& relativePath) {
    const DataFile file(relativePath);
    const DataField root = file.Root();
    MatchingSceneData data;

    data.noOfTotalLetters = root["noOfTotalLetters"].Int(1, 26, data.noOfTotalLetters);
    const DataField pairs = root["noOfCardOnEachSide"];
    const int n = pairs.Int(1, 26, data.noOfCardOnEachSide);
    if (DealsWell(data.noOfTotalLetters, n))
        data.noOfCardOnEachSide = n;
    else
        pairs.Fault("cannot deal " + std::to_string(data.noOfTotalLetters) +
                    " letters without a letter twice in a set; " +
                    std::to_string(data.noOfCardOnEachSide) + " is used");
    data.palette = root["palette"].String(data.palette);
    data.cardHideTime = root["cardHideTime"].Number(0.05f, 5, data.cardHideTime);
    data.timeReward = root["timeReward"].Number(0, 1e6f, data.timeReward);
    data.timePenalty = root["timePenalty"].Number(0, 1e6f, data.timePenalty);

    const DataField hint = root["tutorial"];
    data.firstTime = hint["firstTime"].Number(0.1f, 600, data.firstTime);
    data.whilePlaying = hint["whilePlaying"].Number(0.1f, 600, data.whilePlaying);
    data.handSpeedVisible = hint["handSpeedVisible"].Number(0.1f, 100, data.handSpeedVisible);
    data.handSpeedInvisible = hint["handSpeedInvisible"].Number(0.1f, 100, data.handSpeedInvisible);

    data.stringColor = root["stringColor"].ColorOf(data.stringColor);
    return data;
}
