/*
 * Fills a WritingSceneData from a data file. The struct starts with the defaults of its header,
 * and each number or colour is read with its own current value passed as the fallback, so a
 * default is changed in the header alone. A new field needs its name in the OnlyFields list and a
 * read of its own.
 */
#include "writing/WritingSceneData.h"

#include "engine/core/DataFile.h"

WritingSceneData WritingSceneData::Load(const std::string& relativePath) {
    const DataFile file(relativePath);
    const DataField root = file.Root();
    WritingSceneData data;
    root.OnlyFields({"firstTime", "whilePlaying", "handSpeed", "timeReward", "letterHeight",
                     "sideMargin", "penRadius", "lineWidth", "letterColor", "lineColor", "chimes"});
    data.firstTime = root["firstTime"].Number(0, 120, data.firstTime);
    data.whilePlaying = root["whilePlaying"].Number(0, 120, data.whilePlaying);
    data.handSpeed = root["handSpeed"].Number(0.1f, 100, data.handSpeed);
    data.timeReward = root["timeReward"].Number(0, 1e6f, data.timeReward);
    data.letterHeight = root["letterHeight"].Number(1, 10, data.letterHeight);
    data.sideMargin = root["sideMargin"].Number(0, 10, data.sideMargin);
    data.penRadius = root["penRadius"].Number(0.01f, 2, data.penRadius);
    data.lineWidth = root["lineWidth"].Number(0.05f, 3, data.lineWidth);
    data.letterColor = root["letterColor"].ColorOf(data.letterColor);
    data.lineColor = root["lineColor"].ColorOf(data.lineColor);

    const DataField chimes = root["chimes"];
    data.chimes = chimes.Strings();
    // An empty list is reported only when the field is there; a file that leaves it out passes
    // this check in silence.
    if (data.chimes.empty() && chimes.Exists()) chimes.Fault("holds no clip; no chime sounds");
    return data;
}
