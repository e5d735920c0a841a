#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "engine/physics/CircleCollider2D.h"
#include "engine/store/Store.h"
#include "writing/CharacterFillScript.h"
#include "writing/WritingGame.h"

namespace {

// A finger moving along the middle of each stroke, at the speed a child
// traces (6 world units a second, about 8 cm a second on a 10-inch tablet),
// lifted between strokes.
std::string TraceByHand(CharacterFillScript& letter, size_t stroke) {
    constexpr float stepPerFrame = 0.1f;
    std::ostringstream script;
    const auto& points = letter.paths[stroke].pathPoints;
    Vector3 at = points[0]->transform().Position();
    const auto pixel = [&](Vector3 p) {
        const Vector2 px = WritingGame::Pixel(p);
        return std::to_string(px.x) + " " + std::to_string(px.y);
    };
    script << "down-at " << pixel(at) << "\n";
    for (size_t i = 1; i < points.size(); ++i) {
        const Vector3 to = points[i]->transform().Position();
        const int steps =
            std::max(1, static_cast<int>(std::ceil((to - at).Length() / stepPerFrame)));
        for (int s = 1; s <= steps; ++s)
            script << "move-at " << pixel(Vector3::Lerp(at, to, static_cast<float>(s) / steps))
                   << "\n";
        at = to;
    }
    script << "move-at " << pixel(at) << "\nup\n";
    return script.str();
}

class ChildTracing : public ::testing::TestWithParam<int> {};

// Every letter of both cases can be written in one go along its strokes: no
// point is missed, not even where the stroke turns so sharply that the
// finger covers the point after next before the next one is reached.
TEST_P(ChildTracing, AFingerAlongTheStrokesWritesEveryLetter) {
    WritingGame::Setup setup;
    setup.caseCode = GetParam();
    setup.progress = 8;
    WritingGame game(setup);
    for (int letter = 0; letter < 26; ++letter) {
        const char name = static_cast<char>((setup.caseCode == 1 ? 'a' : 'A') + letter);
        SCOPED_TRACE(std::string("letter ") + name);
        game.ChooseLetter(letter);
        CharacterFillScript* copy = game.Letter();
        ASSERT_NE(copy, nullptr);
        for (size_t k = 0; k < copy->paths.size(); ++k) {
            game.Script(TraceByHand(*copy, k));
            const auto& points = copy->paths[k].pathPoints;
            for (size_t i = 0; i < points.size(); ++i)
                ASSERT_FALSE(points[i]->Enabled()) << "stroke " << k << " point " << i << " missed";
        }
        if (letter == 25 && setup.caseCode == 1) break; // the small z moves on by itself
        game.Script("wait-until-active nextCharacterButton 3\ntap nextCharacterButton\n");
    }
    game.Script("wait-until-scene NewUI 6\n");
}

INSTANTIATE_TEST_SUITE_P(BothCases, ChildTracing, ::testing::Values(2, 1),
                         [](const auto& info) { return info.param == 1 ? "Small" : "Capital"; });

} // namespace
