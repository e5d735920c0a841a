#include "writing/TracingTemplates.h"

#include <algorithm>

#include "engine/core/DataFile.h"

namespace {
using Json = DataFile::Json;

bool IsNumber(const Json& v) {
    return v.is_number();
}
} // namespace

float TracingTemplate::DistanceToStrokes(Vector2 at) const {
    float best = 1e9f;
    for (const auto& stroke : strokes)
        for (size_t i = 0; i < stroke.size(); ++i) {
            const Vector2 a = stroke[i > 0 ? i - 1 : 0], ab = stroke[i] - a;
            const float length2 = ab.x * ab.x + ab.y * ab.y;
            const float t =
                length2 > 0
                    ? std::clamp(((at.x - a.x) * ab.x + (at.y - a.y) * ab.y) / length2, 0.0f, 1.0f)
                    : 0.0f;
            best = std::min(best, (at - (a + ab * t)).Length());
        }
    return best;
}

int TracingTemplates::Slot(char letter) {
    if (letter >= 'A' && letter <= 'Z') return letter - 'A';
    if (letter >= 'a' && letter <= 'z') return 26 + letter - 'a';
    return 0;
}

const TracingTemplates& TracingTemplates::Game() {
    static const TracingTemplates game("data/tracing.json");
    return game;
}

const TracingTemplate& TracingTemplates::Of(char letter) const {
    return letters[Slot(letter)];
}

TracingTemplates::TracingTemplates(const std::string& relativePath) {
    const DataFile file(relativePath);
    const Json& root = file.Root();
    auto fault = [&](const std::string& field, const std::string& problem) {
        file.Error(field, problem);
        sound = false;
    };
    if (!root.contains("pixelSize") || root["pixelSize"] != kPixelSize)
        fault("pixelSize", "is not " + std::to_string(kPixelSize));
    if (!root.contains("radius") || !IsNumber(root["radius"]) || root["radius"] <= 0)
        fault("radius", "is not a number above 0");
    else
        radius = root["radius"].get<float>();

    const Json none = Json::object();
    const Json& all =
        root.contains("letters") && root["letters"].is_object() ? root["letters"] : none;
    if (&all == &none) fault("letters", "is missing");
    for (const auto& [key, value] : all.items())
        if (key.size() != 1 || !std::isalpha(static_cast<unsigned char>(key[0])))
            fault("letters." + key, "is not a letter");

    for (int slot = 0; slot < 52; ++slot) {
        const char letter = static_cast<char>(slot < 26 ? 'A' + slot : 'a' + slot - 26);
        const std::string field = std::string("letters.") + letter;
        TracingTemplate& t = letters[slot];
        const bool ok = [&] {
            if (!all.contains(std::string(1, letter))) return fault(field, "is missing"), false;
            const Json& entry = all[std::string(1, letter)];
            const Json& picture = entry.contains("picture") ? entry["picture"] : none;
            if (!picture.is_array() || picture.size() != 2 || !picture[0].is_number_integer() ||
                !picture[1].is_number_integer() || picture[0] <= 0 || picture[1] <= 0)
                return fault(field + ".picture", "is not [width, height] in whole pixels"), false;
            t.pictureWidth = picture[0];
            t.pictureHeight = picture[1];
            const Json& strokes = entry.contains("strokes") ? entry["strokes"] : none;
            if (!strokes.is_array() || strokes.empty())
                return fault(field + ".strokes", "is not a list of strokes"), false;
            for (size_t s = 0; s < strokes.size(); ++s) {
                const std::string strokeField = field + ".strokes[" + std::to_string(s) + "]";
                if (!strokes[s].is_array() || strokes[s].empty())
                    return fault(strokeField, "is not a list of points"), false;
                std::vector<Vector2> points;
                for (size_t p = 0; p < strokes[s].size(); ++p) {
                    const Json& point = strokes[s][p];
                    if (!point.is_array() || point.size() != 2 || !IsNumber(point[0]) ||
                        !IsNumber(point[1]) || point[0] < 0 || point[1] < 0 ||
                        point[0] > t.pictureWidth || point[1] > t.pictureHeight)
                        return fault(strokeField + "[" + std::to_string(p) + "]",
                                     "is not [x, y] inside the picture"),
                               false;
                    points.push_back({point[0].get<float>(), point[1].get<float>()});
                }
                t.strokes.push_back(std::move(points));
            }
            return true;
        }();
        if (!ok) {
            // One point in the middle keeps a spoilt letter playable.
            t.pictureWidth = std::max(t.pictureWidth, 1);
            t.pictureHeight = std::max(t.pictureHeight, 1);
            t.strokes = {{Vector2(t.pictureWidth / 2.0f, t.pictureHeight / 2.0f)}};
        }
    }
}
