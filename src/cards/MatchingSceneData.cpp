/*
 * Builds the matching scene's settings by laying file values over the defaults, shared round
 * fields first.
 */
#include "cards/MatchingSceneData.h"

#include "engine/core/DataFile.h"

MatchingSceneData MatchingSceneData::Load(const std::string& relativePath) {
    const DataFile file(relativePath);
    const DataField root = file.Root();
    MatchingSceneData data;
    // One set may hold all 26 letters, and the first hint may come after as little as 0.1 s.
    data.Read(root, 26, 0.1f);
    data.cardHideTime = root["cardHideTime"].Number(0.05f, 5, data.cardHideTime);
    const DataField hint = root["tutorial"];
    data.handSpeedVisible = hint["handSpeedVisible"].Number(0.1f, 100, data.handSpeedVisible);
    data.handSpeedInvisible = hint["handSpeedInvisible"].Number(0.1f, 100, data.handSpeedInvisible);
    data.stringColor = root["stringColor"].ColorOf(data.stringColor);
    return data;
}
