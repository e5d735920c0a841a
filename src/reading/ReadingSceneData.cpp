#include "reading/ReadingSceneData.h"

#include "engine/core/DataFile.h"

namespace {

using Json = DataFile::Json;

// A number of the file within [low, high], or the fallback after an error.
float Number(const DataFile& file, const Json& object, const std::string& key, float low,
             float high, float fallback) {
    const auto it = object.find(key);
    if (it == object.end()) {
        file.Error(key, "is missing");
        return fallback;
    }
    if (!it->is_number() || *it < low || *it > high) {
        file.Error(key,
                   "is not a number from " + std::to_string(low) + " to " + std::to_string(high));
        return fallback;
    }
    return it->get<float>();
}

std::vector<Color> Colors(const DataFile& file, const std::string& key) {
    std::vector<Color> colors;
    const Json& list = file.Array(file.Root(), key, key);
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string field = key + "[" + std::to_string(i) + "]";
        colors.push_back(file.ColorOf(Json::object({{"c", list[i]}}), "c", field, Color()));
    }
    return colors;
}

} // namespace

ReadingSceneData ReadingSceneData::Load(const std::string& relativePath) {
    const DataFile file(relativePath);
    const Json& root = file.Root();
    ReadingSceneData data;

    const Json& stages = file.Array(root, "characterLevel", "characterLevel");
    for (size_t i = 0; i < stages.size(); ++i) {
        const std::string field = "characterLevel[" + std::to_string(i) + "].noOfMainCharacter";
        const auto it =
            stages[i].is_object() ? stages[i].find("noOfMainCharacter") : stages[i].end();
        if (it == stages[i].end() || !it->is_number_integer() || *it < 1) {
            file.Error(field, "is not a whole number of at least 1");
            continue;
        }
        data.levelPerChar.characterLevel.push_back({it->get<int>()});
    }
    if (data.levelPerChar.characterLevel.empty()) {
        file.Error("characterLevel", "holds no stage; one stage of one letter is played");
        data.levelPerChar.characterLevel.push_back({});
    }

    data.poolSize = static_cast<int>(Number(file, root, "poolSize", 1, 64, data.poolSize));
    data.downSpeed = Number(file, root, "downSpeed", 0.1f, 20, data.downSpeed);
    data.pictureSize = Number(file, root, "pictureSize", 0.2f, 8, data.pictureSize);
    data.letterHeight = Number(file, root, "letterHeight", 0.2f, 8, data.letterHeight);
    data.timeReward = Number(file, root, "timeReward", 0, 1e6f, data.timeReward);
    data.timePenalty = Number(file, root, "timePenalty", 0, 1e6f, data.timePenalty);
    data.maxTrailLifeTime = Number(file, root, "maxTrailLifeTime", 0.01f, 5, data.maxTrailLifeTime);

    const Json& pictures = file.Array(root, "distractorSprites", "distractorSprites");
    for (size_t i = 0; i < pictures.size(); ++i) {
        if (pictures[i].is_string())
            data.distractorSprites.push_back(pictures[i].get<std::string>());
        else
            file.Error("distractorSprites[" + std::to_string(i) + "]", "is not a string");
    }
    data.randomColorArray = Colors(file, "randomColorArray");
    data.randomMainLetterColorArray = Colors(file, "randomMainLetterColorArray");
    // The spawner needs at least one of each to stay playable.
    if (data.distractorSprites.empty()) {
        file.Error("distractorSprites", "is empty; a star is used");
        data.distractorSprites.push_back("art/objects/star.svg");
    }
    for (auto [list, key] :
         {std::pair{&data.randomColorArray, "randomColorArray"},
          std::pair{&data.randomMainLetterColorArray, "randomMainLetterColorArray"}})
        if (list->empty()) {
            file.Error(key, "is empty; white is used");
            list->push_back(Color());
        }
    return data;
}
