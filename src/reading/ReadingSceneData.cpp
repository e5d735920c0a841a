#include "reading/ReadingSceneData.h"

#include "engine/core/DataFile.h"

namespace {

// A list of colours; an empty one is a fault and gives white.
std::vector<Color> Colors(const DataField& list) {
    std::vector<Color> colors;
    // An entry that is no colour still adds the fallback colour, so the list keeps its length.
    for (size_t i = 0, count = list.Size(); i < count; ++i)
        colors.push_back(list[i].ColorOf(Color()));
    if (colors.empty()) {
        if (list.Exists()) list.Fault("is empty; white is used");
        colors.push_back(Color());
    }
    return colors;
}

} // namespace

ReadingSceneData ReadingSceneData::Load(const std::string& relativePath) {
    const DataFile file(relativePath);
    const DataField root = file.Root();
    ReadingSceneData data;

    const DataField stages = root["characterLevel"];
    for (size_t i = 0, count = stages.Size(); i < count; ++i) {
        // The fallback 0 lies outside the range 1 to 100 and so marks a bad entry, which is
        // dropped: 3, 500, 5 gives the stages 3 and 5.
        const int letters = stages[i]["noOfMainCharacter"].Int(1, 100, 0);
        if (letters > 0) data.levelPerChar.characterLevel.push_back({letters});
    }
    if (data.levelPerChar.characterLevel.empty()) {
        stages.Fault("holds no stage; one stage of one letter is played");
        data.levelPerChar.characterLevel.push_back({});
    }

    // Each read passes the field's present value as its fallback, so the defaults are written in
    // the header alone.
    data.poolSize = root["poolSize"].Int(1, 64, data.poolSize);
    data.downSpeed = root["downSpeed"].Number(0.1f, 20, data.downSpeed);
    data.pictureSize = root["pictureSize"].Number(0.2f, 8, data.pictureSize);
    data.letterHeight = root["letterHeight"].Number(0.2f, 8, data.letterHeight);
    data.timeReward = root["timeReward"].Number(0, 1e6f, data.timeReward);
    data.timePenalty = root["timePenalty"].Number(0, 1e6f, data.timePenalty);
    data.maxTrailLifeTime = root["maxTrailLifeTime"].Number(0.01f, 5, data.maxTrailLifeTime);
    data.strokeRadius = root["strokeRadius"].Number(0.05f, 2, data.strokeRadius);
    data.handRadius = root["handRadius"].Number(0.05f, 2, data.handRadius);

    const DataField pictures = root["distractorSprites"];
    data.distractorSprites = pictures.Strings();
    // The spawner needs at least one picture and one colour of each kind to
    // stay playable.
    if (data.distractorSprites.empty()) {
        pictures.Fault("is empty; a star is used");
        data.distractorSprites.push_back("art/objects/star.svg");
    }
    data.randomColorArray = Colors(root["randomColorArray"]);
    data.randomMainLetterColorArray = Colors(root["randomMainLetterColorArray"]);
    return data;
}
