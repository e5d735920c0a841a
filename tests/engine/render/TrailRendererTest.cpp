/*
 * Moves an object step by step and checks the trail it leaves: which points are kept, how far
 * apart they are, and how the strip built from them narrows and fades. Time advances only through
 * world.Frame, so the age of a point follows from the number of frames run. Points run from oldest
 * to newest, while the strip's vertices come in pairs starting at the newest. Some tests read the
 * points or vertices directly, and one probes the drawn frame.
 */
#include "engine/render/TrailRenderer.h"

#include <gtest/gtest.h>

#include "engine/OffscreenFrame.h"
#include "engine/core/Time.h"

namespace {

constexpr float frameTime = 1.0f / 60;

// The camera of DrawingTest shows 50 pixels per world unit: world (x, y) is
// pixel (100 + 50x, 50 - 50y).
class TrailRendererTest : public DrawingTest {
  protected:
    // The clock is reset before the trail exists, so no point carries a time from an earlier test.
    TrailRendererTest() {
        Time::Reset();
        finger = world.CreateObject("finger");
        trail = finger->AddComponent<TrailRenderer>();
    }
    // Moves the finger by `step` every frame for `frames` frames.
    void Move(Vector3 step, int frames) {
        for (int i = 0; i < frames; ++i) {
            // The step is taken before the frame runs, so the trail sees the new place in that
            // same frame.
            finger->transform.localPosition = finger->transform.localPosition + step;
            world.Frame(frameTime);
        }
    }
    // Needs at least one point, as it reads the front of the list, where the oldest is.
    double OldestAge() const { return Time::time - trail->Points().front().time; }

    GameObject* finger = nullptr;
    TrailRenderer* trail = nullptr;
};

TEST_P(TrailRendererTest, KeepsTheLastTimeSecondsOfThePath) {
    trail->time = 0.25f;
    // One second of movement, four times what the trail may keep, so old points must have been
    // dropped by the end.
    Move({0.05f, 0, 0}, 60);
    const auto& points = trail->Points();
    ASSERT_FALSE(points.empty());
    EXPECT_LE(OldestAge(), 0.25 + 1e-6);
    EXPECT_GT(OldestAge(), 0.25 - frameTime) << "the whole quarter second is kept";
    EXPECT_EQ(points.back().position, finger->transform.Position()) << "newest point last";

    // Standing still adds nothing; the path ages out down to where it stands.
    const double newest = points.back().time;
    Move({}, 1);
    ASSERT_FALSE(points.empty());
    EXPECT_EQ(points.back().time, newest);
    // With the frame before, the finger has stood still for 16 frames, about 0.267 seconds. That
    // is longer than 0.25, yet one point must remain where it stands.
    Move({}, 15);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points.back().position, finger->transform.Position());
}

TEST_P(TrailRendererTest, PointsAreAtLeastMinVertexDistanceApart) {
    // The three cases add a point on every frame, on every third (3 * 0.008 = 0.024 passes 0.02)
    // and on every thirteenth (0.104 passes 0.1).
    const struct {
        float step;
        float minVertexDistance;
    } cases[] = {{0.05f, 0.02f}, {0.008f, 0.02f}, {0.008f, 0.1f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << c.step << ", min " << c.minVertexDistance);
        // The same trail serves every case, so points with the last case's spacing must go first.
        trail->Clear();
        // Thirty frames last half a second, so nothing expires while the gaps are measured.
        trail->time = 10;
        trail->minVertexDistance = c.minVertexDistance;
        Move({c.step, 0, 0}, 30);
        const auto& points = trail->Points();
        ASSERT_GE(points.size(), 2u);
        for (size_t i = 1; i < points.size(); ++i) {
            const float gap = Vector3::Distance(points[i - 1].position, points[i].position);
            EXPECT_GT(gap, c.minVertexDistance);
            // A point is due on the first frame past the minimum, so the gap can exceed it by no
            // more than one step.
            EXPECT_LT(gap, c.minVertexDistance + c.step + 1e-4f) << "no point was skipped";
        }
    }
}

TEST_P(TrailRendererTest, StripNarrowsAndFadesFromHeadToTail) {
    trail->startColor = Color(1, 1, 0, 1);
    trail->endColor = Color(1, 0, 0, 0);
    trail->color = Color(1, 1, 1, 0.5f); // the tint fades it all
    Move({0.05f, 0, 0}, 30);

    std::vector<Vertex> vertices;
    std::vector<int> indices;
    trail->BuildStrip(*camera, frame.Height(), vertices, indices);
    ASSERT_GE(vertices.size(), 4u);
    // Each pair of vertices after the first adds two triangles, so 4 vertices need 6 indices and 6
    // need 12.
    EXPECT_EQ(indices.size(), 3 * (vertices.size() - 2));

    // Newest pair first: full width (0.2 units = 10 pixels) around the finger.
    const Vector2 headCentre = (vertices[0].position + vertices[1].position) * 0.5f;
    EXPECT_NEAR(headCentre.x, 100 + 50 * finger->transform.Position().x, 1e-3);
    EXPECT_NEAR(headCentre.y, 50, 1e-3);
    EXPECT_NEAR((vertices[0].position - vertices[1].position).Length(), 10, 1e-3);
    EXPECT_NEAR(vertices[0].color.a, 0.5f, 1e-4);
    EXPECT_NEAR(vertices[0].color.g, 1, 1e-4);

    float lastWidth = 1e9f, lastAlpha = 1e9f;
    // Two vertices at a time, one pair across the trail, going from head to tail.
    for (size_t i = 0; i + 1 < vertices.size(); i += 2) {
        const float width = (vertices[i].position - vertices[i + 1].position).Length();
        EXPECT_LE(width, lastWidth + 1e-3f);
        EXPECT_LE(vertices[i].color.a, lastAlpha + 1e-5f);
        lastWidth = width;
        lastAlpha = vertices[i].color.a;
    }
    EXPECT_LT(lastWidth, 1.0f) << "the tail comes to a point";
    EXPECT_LT(lastAlpha, 0.05f) << "and fades out";
}

TEST_P(TrailRendererTest, DrawnBrightAtTheHeadAndFaintTowardsTheTail) {
    // 18 frames at 6 units per second: points from x = -0.8 to 0.9.
    finger->transform.localPosition = {-0.9f, 0, 0};
    Move({0.1f, 0, 0}, 18);
    DrawFrame();
    // The path runs along y = 0, which is pixel row 50, and red alone serves as brightness. World
    // x 0.8, 0 and -0.6 are read at pixel columns 140, 100 and 70.
    const auto brightness = [&](float worldX) { return frame.Pixel(100 + 50 * worldX, 50)[0]; };
    EXPECT_GT(brightness(0.8f), 200);
    EXPECT_LT(brightness(0.0f), brightness(0.8f) - 50);
    EXPECT_LT(brightness(-0.6f), brightness(0.0f) - 50);
    EXPECT_EQ(frame.Pixel(100, 25)[0], 0) << "nothing off the path";
}

TEST_P(TrailRendererTest, NotEmittingAddsNothingAndClearOrHidingStartsAfresh) {
    Move({0.05f, 0, 0}, 10);
    trail->emitting = false;
    // A copy, because the list goes on changing as points expire.
    const Vector3 last = trail->Points().back().position;
    Move({0.05f, 0, 0}, 5);
    ASSERT_FALSE(trail->Points().empty()) << "old points stay until they expire";
    EXPECT_EQ(trail->Points().back().position, last);
    // Now 20 frames, a third of a second, have passed without emitting. Unlike a finger standing
    // still, this leaves no point at all.
    Move({0.05f, 0, 0}, 15);
    EXPECT_TRUE(trail->Points().empty());

    trail->emitting = true;
    Move({0.05f, 0, 0}, 5);
    trail->Clear();
    EXPECT_TRUE(trail->Points().empty());

    Move({0.05f, 0, 0}, 5);
    finger->SetActive(false);
    // Moved while hidden, so a trail that kept its old points would draw a line across the jump.
    finger->transform.localPosition = {-1, 0.5f, 0};
    finger->SetActive(true);
    Move({}, 1);
    ASSERT_EQ(trail->Points().size(), 1u) << "the old stroke is not joined to the new place";
    EXPECT_EQ(trail->Points().front().position, Vector3(-1, 0.5f, 0));
}

INSTANTIATE_DRAWING_TEST(TrailRendererTest);

} // namespace
