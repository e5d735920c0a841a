#include <gtest/gtest.h>

#include "SkeletonFixture.h"
#include "engine/OffscreenFrame.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/render/Material.h"
#include "engine/ui/UiDrawingTest.h"

namespace {

const Color yellow(1, 1, 0);

// 50 picture pixels a unit: a 20x20 body (drawn with the material) centred
// on the root, a small green patch over it, and a red hand on an arm 0.4
// units right of the root turned a quarter left, so the hand points up.
const char* const figureJson = R"({
  "pixelsPerUnit": 50,
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 0.4, "rotation": 90}],
  "slots": [
    {"name": "body", "bone": "root", "picture": "blue 20x20", "pivot": [10, 10], "material": true},
    {"name": "patch", "bone": "root", "picture": "green 6x6", "pivot": [3, 3]},
    {"name": "hand", "bone": "arm", "picture": "red 10x10", "pivot": [0, 5]}
  ]
})";

struct Probe {
    int x, y; // pixel from the top left
    Color color;
};

// The world frame maps world (x, y) to pixel (100 + 50x, 50 - 50y).
class SkeletonAnimationDrawingTest : public DrawingTest {
  protected:
    SkeletonAnimation* Figure() {
        auto* figure = world.CreateObject("figure")->AddComponent<SkeletonAnimation>();
        figure->skeletonData = SkeletonFrom(figureJson);
        return figure;
    }
    void ExpectProbes(std::initializer_list<Probe> probes) {
        for (const Probe& p : probes)
            EXPECT_TRUE(frame.Is(p.x, p.y, p.color)) << "at " << p.x << "," << p.y;
    }
};

TEST_P(SkeletonAnimationDrawingTest, SlotsDrawInOrderAtTheirBones) {
    Figure();
    DrawFrame();
    ExpectProbes(
        {{93, 50, blue}, {100, 50, green}, {120, 45, red}, {120, 55, black}, {112, 45, black}});
}

TEST_P(SkeletonAnimationDrawingTest, TheObjectsTransformMovesAndTurnsTheSkeleton) {
    SkeletonAnimation* figure = Figure();
    figure->transform().localPosition = {0.5f, 0, 0};
    figure->transform().localEulerAngles = {0, 0, 90};
    DrawFrame();
    // The hand's centre (0.4, 0.1) turned a quarter and moved half a unit.
    ExpectProbes({{120, 30, red}, {125, 50, green}, {145, 45, black}});
}

TEST_P(SkeletonAnimationDrawingTest, TheMaterialTextureDressesOnlyMaterialSlots) {
    SkeletonAnimation* figure = Figure();
    figure->material = std::make_shared<Material>(Texture::Filled(4, 4, yellow));
    DrawFrame();
    ExpectProbes({{93, 50, yellow}, {100, 50, green}, {120, 45, red}});
    // Swapping the shared material's texture changes the next frame.
    figure->material->mainTexture = Texture::Filled(4, 4, Color(1, 1, 1));
    DrawFrame();
    ExpectProbes({{93, 50, Color(1, 1, 1)}});
}

INSTANTIATE_DRAWING_TEST(SkeletonAnimationDrawingTest);

// The canvas is 480x270 pixels; an element centred at pixel (240, 135).
class SkeletonGraphicTest : public UiDrawingTest {
  protected:
    SkeletonGraphic* Figure(GameObject* parent = nullptr, Vector2 centre = {240, 135}) {
        auto* figure = Element("figure", centre, {10, 10}, parent)->AddComponent<SkeletonGraphic>();
        figure->skeletonData = SkeletonFrom(figureJson);
        figure->unitsToCanvas = 50;
        return figure;
    }
};

TEST_F(SkeletonGraphicTest, DrawsAtThePivotFollowingTheElementsScaleAndRotation) {
    SkeletonGraphic* figure = Figure();
    const struct {
        Vector3 scale, euler;
        Probe hand, patch;
    } cases[] = {
        {{1, 1, 1}, {}, {260, 130, red}, {240, 135, green}},
        {{2, 2, 1}, {}, {280, 125, red}, {244, 135, green}},
        {{1, 1, 1}, {0, 0, 90}, {235, 115, red}, {240, 135, green}},
    };
    for (const auto& c : cases) {
        figure->transform().localScale = c.scale;
        figure->transform().localEulerAngles = c.euler;
        Draw();
        EXPECT_TRUE(frame.Is(c.hand.x, c.hand.y, c.hand.color)) << c.hand.x << "," << c.hand.y;
        EXPECT_TRUE(frame.Is(c.patch.x, c.patch.y, c.patch.color)) << c.patch.x;
    }
    EXPECT_FALSE(figure->raycastTarget);
}

TEST_F(SkeletonGraphicTest, PositionsCountFromTheScreensCentreThroughTurnedParents) {
    GameObject* panel = Element("panel", {120, 80}, {200, 100});
    panel->transform.localScale = {2, 2, 1};
    panel->transform.localEulerAngles = {0, 0, 30};
    SkeletonGraphic* figure = Figure(panel, {20, 10});
    figure->SetPosition({-50, 30, 0});
    const Vector3 at = figure->Position();
    EXPECT_NEAR(at.x, -50, 1e-3f);
    EXPECT_NEAR(at.y, 30, 1e-3f);
    Draw();
    // The patch (unscaled skeleton, scaled by the panel) sits at the new pivot.
    EXPECT_TRUE(frame.Is(190, 105, green));

    GameObject* marker = Element("marker", {40, 35}, {1, 1});
    const Vector3 markerAt = figure->PositionOf(marker->transform);
    EXPECT_NEAR(markerAt.x, 40 - 240, 1e-3f);
    EXPECT_NEAR(markerAt.y, 135 - 35, 1e-3f);
}

} // namespace
