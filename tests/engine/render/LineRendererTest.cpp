#include "engine/render/LineRenderer.h"

#include <gtest/gtest.h>

#include "engine/OffscreenFrame.h"

namespace {

const Color white(1, 1, 1), black(0, 0, 0);

class LineRendererTest : public DrawingTest {
  protected:
    LineRenderer* Line(std::vector<Vector3> points, float width) {
        auto* line = world.CreateObject("line")->AddComponent<LineRenderer>();
        line->SetPositionCount(static_cast<int>(points.size()));
        for (int i = 0; i < line->PositionCount(); ++i)
            line->SetPosition(i, points[i]);
        line->startWidth = line->endWidth = width;
        return line;
    }
    bool Lit(int x, int y) const { return !frame.Is(x, y, camera->backgroundColor, 8); }
    // Lit pixels in one column of the frame.
    int Thickness(int x) const {
        int n = 0;
        for (int y = 0; y < frame.Height(); ++y)
            n += Lit(x, y);
        return n;
    }
};

TEST_P(LineRendererTest, CoversItsLengthAndWidth) {
    // From pixel (50, 50) to (150, 50), 10 pixels wide.
    LineRenderer* line = Line({{-1, 0, 0}, {1, 0, 0}}, 0.2f);
    line->SetPosition(5, {9, 9, 0}); // out of range: ignored
    EXPECT_EQ(line->PositionCount(), 2);
    DrawFrame();
    for (int x = 52; x <= 148; x += 8) {
        EXPECT_TRUE(frame.Is(x, 50, white)) << x;
        EXPECT_NEAR(Thickness(x), 10, 1) << x;
    }
    for (int y : {46, 53})
        EXPECT_TRUE(Lit(100, y)) << y;
    for (int y : {43, 57})
        EXPECT_FALSE(Lit(100, y)) << y;
    EXPECT_FALSE(Lit(47, 50));
    EXPECT_FALSE(Lit(153, 50));
}

TEST_P(LineRendererTest, WidthAndColourRunFromStartToEnd) {
    LineRenderer* line = Line({{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}}, 0);
    line->startWidth = 0.4f; // 20 pixels, down to 2
    line->endWidth = 0.04f;
    line->startColor = {1, 0, 0, 1};
    line->endColor = {0, 0, 1, 1};
    line->color = {1, 1, 1, 0.5f};
    camera->backgroundColor = white;
    DrawFrame();
    EXPECT_NEAR(Thickness(55), 19, 2);
    EXPECT_NEAR(Thickness(100), 11, 2);
    EXPECT_NEAR(Thickness(145), 3, 2);
    // Half transparent over white: red fading to blue.
    EXPECT_TRUE(frame.Is(52, 50, {1, 0.5f, 0.5f}, 6));
    EXPECT_TRUE(frame.Is(148, 50, {0.5f, 0.5f, 1}, 6));
}

TEST_P(LineRendererTest, CornersAreMitredButSharpTurnsDoNotSpike) {
    // An L from (50, 75) right to (100, 75) then up to (100, 25), 10 wide:
    // the outer corner is filled square.
    Line({{-1, -0.5f, 0}, {0, -0.5f, 0}, {0, 0.5f, 0}}, 0.2f);
    DrawFrame();
    EXPECT_TRUE(Lit(103, 78));
    EXPECT_FALSE(Lit(107, 82));
    world.Destroy(world.Find("line"));
    world.Frame(0.02f);

    // A hairpin turning back at (150, 50): an unclamped miter would reach
    // about 100 pixels further right; the clamp holds it to two half widths.
    Line({{-1, 0.1f, 0}, {1, 0, 0}, {-1, -0.1f, 0}}, 0.2f);
    DrawFrame();
    EXPECT_TRUE(Lit(148, 50));
    for (int x = 162; x < 200; x += 4)
        EXPECT_FALSE(Lit(x, 50)) << x;
}

TEST_P(LineRendererTest, LocalPointsFollowTheObject) {
    LineRenderer* line = Line({{-1, 0, 0}, {1, 0, 0}}, 0.2f);
    line->transform().localPosition = {0, 0.5f, 0};
    DrawFrame();
    EXPECT_TRUE(Lit(100, 50)) << "world points ignore the object";
    line->useWorldSpace = false;
    DrawFrame();
    EXPECT_FALSE(Lit(100, 50));
    EXPECT_TRUE(Lit(100, 25));
}

TEST_P(LineRendererTest, RoundCapsReachPastTheEnds) {
    LineRenderer* line = Line({{-1, 0, 0}, {1, 0, 0}}, 0.2f);
    for (int caps : {0, 8}) {
        line->numCapVertices = caps;
        DrawFrame();
        EXPECT_EQ(Lit(153, 50), caps > 0) << caps;
        EXPECT_EQ(Lit(46, 50), caps > 0) << caps;
        EXPECT_FALSE(Lit(153, 46)) << "rounded, not square";
    }
}

INSTANTIATE_DRAWING_TEST(LineRendererTest);

} // namespace
