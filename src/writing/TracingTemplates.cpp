/*
 * Reads and checks the letter templates, and measures how far a point lies from their strokes. The
 * constructor goes through the slots in the order Slot defines; for each, a lambda fills the
 * template or reports a fault and returns false, and a single point then replaces what was read.
 * Reading goes on after a fault, and the file's collected faults decide sound at the end.
 */
#include "writing/TracingTemplates.h"

#include <algorithm>
#include <cctype>

#include "engine/core/DataFile.h"

namespace {
using Json = DataField::Json;

bool IsNumber(const Json& v) {
    return v.is_number();
}
} // namespace

float TracingTemplate::DistanceToStrokes(Vector2 at) const {
    float best = 1e9f;
    for (const auto& stroke : strokes)
        for (size_t i = 0; i < stroke.size(); ++i) {
            // For the first point the segment runs from the point to itself, which is how a stroke
            // of one point gets a distance.
            const Vector2 a = stroke[i > 0 ? i - 1 : 0], ab = stroke[i] - a;
            const float length2 = ab.x * ab.x + ab.y * ab.y;
            // The projection onto the segment, held within its ends: from (0,0) to (10,0), the
            // point (15,5) gives 150 / 100 = 1.5, clamped to 1, so its distance is measured to
            // (10,0). A segment of no length takes 0 to avoid dividing by zero.
            const float t =
                length2 > 0
                    ? std::clamp(((at.x - a.x) * ab.x + (at.y - a.y) * ab.y) / length2, 0.0f, 1.0f)
                    : 0.0f;
            best = std::min(best, (at - (a + ab * t)).Length());
        }
    // Without strokes the starting value of 1e9 comes back.
    return best;
}

int TracingTemplates::Slot(char letter) {
    // 'C' gives 2 and 'c' gives 28; other characters fall to slot 0, which keeps the index inside
    // letters.
    if (letter >= 'A' && letter <= 'Z') return letter - 'A';
    if (letter >= 'a' && letter <= 'z') return 26 + letter - 'a';
    return 0;
}

const TracingTemplates& TracingTemplates::Game() {
    // Built at the first call and kept until the program ends, so references from Of stay valid.
    static const TracingTemplates game("data/tracing.json");
    return game;
}

const TracingTemplate& TracingTemplates::Of(char letter) const {
    return letters[Slot(letter)];
}

TracingTemplates::TracingTemplates(const std::string& relativePath) {
    const DataFile file(relativePath);
    const DataField root = file.Root();
    const DataField pixelSize = root["pixelSize"];
    if (!pixelSize.Raw() || *pixelSize.Raw() != kPixelSize)
        pixelSize.Fault("is not " + std::to_string(kPixelSize));
    const DataField radiusField = root["radius"];
    // The type is tested before the comparison, and a fault leaves the radius at its default.
    if (!radiusField.Raw() || !IsNumber(*radiusField.Raw()) || *radiusField.Raw() <= 0)
        radiusField.Fault("is not a number above 0");
    else
        radius = radiusField.Raw()->get<float>();

    const DataField all = root["letters"];
    for (const std::string& key : all.Keys())
        if (key.size() != 1 || !std::isalpha(static_cast<unsigned char>(key[0])))
            all[key].Fault("is not a letter");

    for (int slot = 0; slot < 52; ++slot) {
        // The reverse of Slot: 27 gives 'b'.
        const char letter = static_cast<char>(slot < 26 ? 'A' + slot : 'a' + slot - 26);
        const DataField entry = all[std::string(1, letter)];
        TracingTemplate& t = letters[slot];
        const bool ok = [&] {
            // The comma reports the fault first and then makes false the lambda's result.
            if (!entry.Exists()) return entry.Fault("is missing"), false;
            const DataField pictureField = entry["picture"];
            const Json* picture = pictureField.Raw();
            if (!picture || !picture->is_array() || picture->size() != 2 ||
                !(*picture)[0].is_number_integer() || !(*picture)[1].is_number_integer() ||
                (*picture)[0] <= 0 || (*picture)[1] <= 0)
                return pictureField.Fault("is not [width, height] in whole pixels"), false;
            // Stored before the strokes are read, since the bounds of every point and the fallback
            // below depend on it.
            t.pictureWidth = (*picture)[0];
            t.pictureHeight = (*picture)[1];
            const DataField strokes = entry["strokes"];
            if (!strokes.Raw() || !strokes.Raw()->is_array() || strokes.Raw()->empty())
                return strokes.Fault("is not a list of strokes"), false;
            for (size_t s = 0; s < strokes.Raw()->size(); ++s) {
                const DataField stroke = strokes[s];
                if (!stroke.Raw()->is_array() || stroke.Raw()->empty())
                    return stroke.Fault("is not a list of points"), false;
                std::vector<Vector2> points;
                for (size_t p = 0; p < stroke.Raw()->size(); ++p) {
                    const Json& point = *stroke[p].Raw();
                    // The edges count as inside: in a picture 300 wide, x may be 0 or 300.
                    if (!point.is_array() || point.size() != 2 || !IsNumber(point[0]) ||
                        !IsNumber(point[1]) || point[0] < 0 || point[1] < 0 ||
                        point[0] > t.pictureWidth || point[1] > t.pictureHeight)
                        return stroke[p].Fault("is not [x, y] inside the picture"), false;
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
            // Replaces strokes already added before the fault. A picture of 300 by 400 gets
            // (150,200); one whose size was not read counts as 1 by 1 and gets (0.5,0.5).
            t.strokes = {{Vector2(t.pictureWidth / 2.0f, t.pictureHeight / 2.0f)}};
        }
    }
    sound = file.Faults().empty();
}
