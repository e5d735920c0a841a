/*
 * Builds the 52 letters one after another at a given screen size and checks each built object
 * against its own picture and the template it came from. The screen size is set first, as the
 * pictures are drawn for it. One world serves the whole run: a letter is instantiated, measured,
 * probed point by point and destroyed before the next. The size is set through a static call and
 * outlives the world, so the test ends by setting 1280 x 720.
 */
#include "scenes/TracingLetterBuilder.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "writing/CharacterFillScript.h"
#include "writing/TracingTemplates.h"

namespace {

struct Size {
    int width, height;
    // Becomes the look's maxWidth; the height limit is 7.6 at each size, so only the width varies
    // with the screen.
    float roomWidth; // world units, as the writing scene gives the letters
};

// The letters as the scene draws them, on a 4:3, a 16:9 and a 20:9 screen:
// each template point lies on the ink of the picture drawn at the screen's
// size, the letter fills its room's height or width, and every point is big
// enough for a finger.
class TracingLetters : public ::testing::TestWithParam<Size> {};

TEST_P(TracingLetters, PointsLieOnTheDrawnLetterWhichFillsItsRoom) {
    const Size size = GetParam();
    Screen::SetSize(size.width, size.height);
    World world;
    TracingLetterLook look;
    look.maxHeight = 7.6f;
    look.maxWidth = size.roomWidth;
    for (int slot = 0; slot < 52; ++slot) {
        // Slots 0 to 25 are the capitals and 26 to 51 the small letters: slot 27 gives 'a' + 27 -
        // 26, which is 'b'.
        const char letter = static_cast<char>(slot < 26 ? 'A' + slot : 'a' + slot - 26);
        SCOPED_TRACE(std::string("letter ") + letter);
        GameObject* copy = world.Instantiate(TracingLetter(letter, look), "letter");
        const auto& picture = *copy->GetComponent<SpriteRenderer>()->sprite;
        const Vector2 drawn = picture.SizeInUnits();
        EXPECT_LE(drawn.x, look.maxWidth + 0.05f);
        EXPECT_LE(drawn.y, look.maxHeight + 0.05f);
        EXPECT_TRUE(drawn.y > 0.98f * look.maxHeight || drawn.x > 0.98f * look.maxWidth)
            << "as large as fits: " << drawn.x << " x " << drawn.y;

        const auto& fill = *copy->GetComponent<CharacterFillScript>();
        const TracingTemplate& shape = TracingTemplates::Game().Of(letter);
        // The loops below index both sides with the same k and i, so unequal counts must stop the
        // test here.
        ASSERT_EQ(fill.paths.size(), shape.strokes.size());
        for (size_t k = 0; k < fill.paths.size(); ++k) {
            ASSERT_EQ(fill.paths[k].pathPoints.size(), shape.strokes[k].size());
            for (size_t i = 0; i < fill.paths[k].pathPoints.size(); ++i) {
                const CircleCollider2D& point = *fill.paths[k].pathPoints[i];
                EXPECT_EQ(point.gameObject->Path(),
                          "letter/Stroke" + std::to_string(k) + "/Point" + std::to_string(i));
                EXPECT_GE(point.radius, 0.3f) << "world units";
                const Vector3 at = point.transform().Position();
                // World units become pixels counted from the top left corner: the picture's centre
                // is taken as the origin, and y is negated because pixel rows run downwards. At
                // 100 pixels per unit and a width of 400, x = 1.5 lands in column 350.
                const int x =
                    static_cast<int>(at.x * picture.pixelsPerUnit + picture.PixelWidth() / 2.0f);
                const int y =
                    static_cast<int>(-at.y * picture.pixelsPerUnit + picture.PixelHeight() / 2.0f);
                EXPECT_GE(picture.texture->PixelAt(x, y).a, 0.5f)
                    << "stroke " << k << " point " << i << " is off the ink";
            }
        }
        world.Destroy(copy);
        world.Frame(1.0f / 60);
    }
    Screen::SetSize(1280, 720);
}

INSTANTIATE_TEST_SUITE_P(Screens, TracingLetters,
                         ::testing::Values(Size{1024, 768, 6.53f}, Size{1280, 720, 10.98f},
                                           Size{2400, 1080, 15.42f}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

} // namespace
