#include "cards/MatchingSceneData.h"

#include "core/DataFile.h"

namespace {

// Whether `letters` dealt in sets of `n` pairs need at most one filler per
// earlier set to fill the last set up.
bool DealsWell(int letters, int n) {
    const int sets = (letters + n - 1) / n;
    return sets * n - letters <= sets - 1;
}

} // namespace

MatchingSceneData MatchingSceneData::Load(const std::string& relativePath) {
    const DataFile file(relativePath);
    const DataFile::Json& root = file.Root();
    MatchingSceneData data;

    data.noOfTotalLetters =
        file.Integer(root, "noOfTotalLetters", "noOfTotalLetters", 1, 26, data.noOfTotalLetters);
    const int n = file.Integer(root, "noOfCardOnEachSide", "noOfCardOnEachSide", 1, 26,
                               data.noOfCardOnEachSide);
    if (DealsWell(data.noOfTotalLetters, n))
        data.noOfCardOnEachSide = n;
    else
        file.Error("noOfCardOnEachSide", "of " + std::to_string(n) + " cannot deal " +
                                             std::to_string(data.noOfTotalLetters) +
                                             " letters without a letter twice in a set");
    data.palette = file.String(root, "palette", "palette", data.palette);
    data.cardHideTime =
        file.Number(root, "cardHideTime", "cardHideTime", 0.05f, 5, data.cardHideTime);
    data.timeReward = file.Number(root, "timeReward", "timeReward", 0, 1e6f, data.timeReward);
    data.timePenalty = file.Number(root, "timePenalty", "timePenalty", 0, 1e6f, data.timePenalty);

    static const DataFile::Json none = DataFile::Json::object();
    const auto hint = root.find("tutorial");
    const DataFile::Json& tutorial = hint != root.end() ? *hint : none;
    const auto seconds = [&](const char* key, float fallback) {
        return file.Number(tutorial, key, std::string("tutorial.") + key, 0.1f, 600, fallback);
    };
    const auto speed = [&](const char* key, float fallback) {
        return file.Number(tutorial, key, std::string("tutorial.") + key, 0.1f, 100, fallback);
    };
    data.firstTime = seconds("firstTime", data.firstTime);
    data.whilePlaying = seconds("whilePlaying", data.whilePlaying);
    data.handSpeedVisible = speed("handSpeedVisible", data.handSpeedVisible);
    data.handSpeedInvisible = speed("handSpeedInvisible", data.handSpeedInvisible);

    data.stringColor = file.ColorOf(root, "stringColor", "stringColor", data.stringColor);
    const DataFile::Json& sparkles = file.Array(root, "sparkleColors", "sparkleColors");
    std::vector<Color> colors;
    for (size_t i = 0; i < sparkles.size(); ++i) {
        const std::string field = "sparkleColors[" + std::to_string(i) + "]";
        colors.push_back(
            file.ColorOf(DataFile::Json::object({{"c", sparkles[i]}}), "c", field, Color()));
    }
    if (!colors.empty()) data.sparkleColors = colors;
    return data;
}
