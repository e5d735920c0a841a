#include "engine/ui/Text.h"

#include <string_view>

#include "UiDrawingTest.h"

namespace {

using TextTest = UiDrawingTest;

// The bounding box of the lit pixels in a region of the frame.
struct Ink {
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
    bool Any() const { return right >= 0; }
};
Ink InkIn(const OffscreenFrame& frame, int x0, int y0, int x1, int y1) {
    Ink ink;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (frame.Pixel(x, y)[0] > 128) {
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
            }
    return ink;
}

TEST_F(TextTest, TextSitsWhereItsAlignmentPutsIt) {
    // A 300x150 box from (90, 60) to (390, 210).
    Text* text = Element("label", {240, 135}, {300, 150})->AddComponent<Text>();
    text->text = "Ab";
    text->fontSize = 40;
    text->color = red;
    // Where the ink sits in the room the box leaves it: 0 at the left (top)
    // edge, 1 at the right (bottom) edge. The font's own margins keep it a
    // little off the edges, most of all above the letters.
    struct Case {
        TextAnchor anchor;
        float across, down;
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, 0, 0},
        {TextAnchor::MiddleCenter, 0.5f, 0.5f},
        {TextAnchor::LowerRight, 1, 1},
        {TextAnchor::UpperRight, 1, 0},
    };
    for (const Case& c : cases) {
        text->alignment = c.anchor;
        Draw();
        const Ink ink = InkIn(frame, 0, 0, 480, 270);
        const std::string where = "anchor " + std::to_string(static_cast<int>(c.anchor));
        ASSERT_TRUE(ink.Any()) << where;
        const float left = ink.left - 90.0f, right = 390.0f - ink.right;
        const float top = ink.top - 60.0f, bottom = 210.0f - ink.bottom;
        ASSERT_TRUE(left >= 0 && right >= 0 && top >= 0 && bottom >= 0) << where;
        EXPECT_NEAR(left / (left + right), c.across, 0.05f) << where;
        EXPECT_NEAR(top / (top + bottom), c.down, 0.2f) << where;
    }
}

TEST_F(TextTest, InkAlignmentCentresALetterThatRisesOrHangs) {
    // A 200x200 box from (140, 35) to (340, 235), centre line at y = 135.
    Text* text = Element("label", {240, 135}, {200, 200})->AddComponent<Text>();
    text->fontSize = 120;
    text->alignment = TextAnchor::MiddleCenter;
    for (const char* letter : {"g", "x", "f", "Q"}) {
        SCOPED_TRACE(letter);
        text->text = letter;
        text->alignInk = false;
        Draw();
        const Ink line = InkIn(frame, 0, 0, 480, 270);
        text->alignInk = true;
        Draw();
        const Ink ink = InkIn(frame, 0, 0, 480, 270);
        ASSERT_TRUE(line.Any() && ink.Any());
        EXPECT_NEAR((ink.top + ink.bottom) / 2.0f, 135, 1.5f);
        EXPECT_NEAR((ink.left + ink.right) / 2.0f, 240, 1.5f);
        EXPECT_NEAR(ink.bottom - ink.top, line.bottom - line.top, 1) << "the same size";
        if (std::string_view(letter) == "x") {
            EXPECT_GT((line.top + line.bottom) / 2.0f, 145) << "on its line an x sits low";
        }
    }
}

TEST_F(TextTest, LongTextWrapsWithinTheWidthAndFollowsTheCanvasScale) {
    Text* text = Element("label", {240, 135}, {200, 250})->AddComponent<Text>();
    text->text = "one two three four five six";
    text->fontSize = 30;
    Draw();
    Ink ink = InkIn(frame, 0, 0, 480, 270);
    ASSERT_TRUE(ink.Any());
    EXPECT_GE(ink.left, 140);
    EXPECT_LE(ink.right, 340);
    EXPECT_GT(ink.bottom - ink.top, 60) << "more than one line";
    const int wrappedHeight = ink.bottom - ink.top;

    // Half the canvas scale: half the size on the screen.
    canvas->GetComponent<Canvas>()->referenceResolution = {960, 540};
    Draw();
    ink = InkIn(frame, 0, 0, 480, 270);
    EXPECT_NEAR(ink.bottom - ink.top, wrappedHeight / 2.0f, 6);
}

} // namespace
