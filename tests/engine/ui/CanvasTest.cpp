/*
 * Checks how a Canvas maps its units to screen pixels and how several canvases stack. The scaling
 * test changes the global screen size and reads the rectangles back without running a frame, so
 * scale and layout must follow the new size on demand. The stacking test compares the raycast hit
 * with the draw order, which have to agree on what is on top.
 */
#include "UiTest.h"

namespace {

using CanvasTest = UiTest;

struct ScreenCase {
    int width, height;
    // 0 takes the width ratio, 1 the height ratio, 0.5 their geometric mean: 1024x768 gives
    // 1024/1920 = 0.5333 and 768/1080 = 0.7111, so sqrt(0.5333 * 0.7111) = 0.6158.
    float match;
    float scale; // expected screen pixels per canvas unit
};

// Width/height ratios against 1920x1080, blended geometrically.
const ScreenCase screens[] = {
    {1280, 720, 0.5f, 2.0f / 3},  {1920, 1080, 0.5f, 1},     {1024, 768, 0.5f, 0.615840f},
    {1024, 768, 0.0f, 0.533333f}, {1024, 768, 1, 0.711111f}, {3840, 2160, 0.5f, 2},
};

void ExpectRect(const RectTransform& rect, float x, float y, float w, float h,
                const std::string& where) {
    float gx, gy, gw, gh;
    // A failed ASSERT leaves only this helper, before the unset values are compared; the caller's
    // loop goes on to its next check, which is why the message carries the screen case.
    ASSERT_TRUE(rect.ScreenRect(gx, gy, gw, gh)) << where;
    EXPECT_NEAR(gx, x, 0.01f) << where;
    EXPECT_NEAR(gy, y, 0.01f) << where;
    EXPECT_NEAR(gw, w, 0.01f) << where;
    EXPECT_NEAR(gh, h, 0.01f) << where;
}

TEST_F(CanvasTest, ScalesWithTheScreenAndKeepsAnchoredElementsInPlace) {
    Canvas* scaler = canvas->GetComponent<Canvas>();
    GameObject* centred = world.CreateObject("centred", canvas);
    RectTransform::Of(*centred).sizeDelta = {200, 100};
    // 100x50, 10 units in from the top right corner.
    RectTransform& topRight = RectTransform::Of(*world.CreateObject("topRight", canvas));
    topRight.anchorMin = topRight.anchorMax = topRight.pivot = {1, 1};
    topRight.anchoredPosition = {-10, -10};
    topRight.sizeDelta = {100, 50};
    // 100x50 in the bottom left corner.
    RectTransform& bottomLeft = RectTransform::Of(*world.CreateObject("bottomLeft", canvas));
    bottomLeft.anchorMin = bottomLeft.anchorMax = bottomLeft.pivot = {0, 0};
    bottomLeft.sizeDelta = {100, 50};
    RectTransform& full = RectTransform::Of(*world.CreateObject("full", canvas));
    full.StretchToParent();

    for (const ScreenCase& c : screens) {
        Screen::width = c.width;
        Screen::height = c.height;
        scaler->matchWidthOrHeight = c.match;
        const std::string where = std::to_string(c.width) + "x" + std::to_string(c.height) +
                                  " match " + std::to_string(c.match);
        const float s = c.scale, W = static_cast<float>(c.width), H = static_cast<float>(c.height);
        EXPECT_NEAR(scaler->ScaleFactor(), s, 1e-4f) << where;
        EXPECT_NEAR(scaler->Size().x, W / s, 0.05f) << where;
        ExpectRect(RectTransform::Of(*centred), (W - 200 * s) / 2, (H - 100 * s) / 2, 200 * s,
                   100 * s, where);
        // The right edge is 10 units in and the width is 100, so the left edge is 110 units from
        // the right: at 1280x720, 1280 - 110 * 2/3 = 1206.67.
        ExpectRect(topRight, W - 110 * s, 10 * s, 100 * s, 50 * s, where);
        ExpectRect(bottomLeft, 0, H - 50 * s, 100 * s, 50 * s, where);
        ExpectRect(full, 0, 0, W, H, where);
    }
}

TEST_F(CanvasTest, HigherSortingOrderIsOnTopWhateverTheHierarchy) {
    GameObject* lower = Panel("lower", {500, 500}, {200, 200});
    GameObject* upperCanvas = world.CreateObject("upperCanvas");
    upperCanvas->AddComponent<Canvas>();
    GameObject* upper = Panel("upper", {500, 500}, {200, 200}, upperCanvas);
    // Raycast counts y from the bottom, so 580 is the 1080 high screen's row 500 from the top.
    EXPECT_EQ(EventSystem::Raycast(world, {500, 580}), upper) << "later in the hierarchy";

    canvas->GetComponent<Canvas>()->sortingOrder = 1;
    EXPECT_EQ(EventSystem::Raycast(world, {500, 580}), lower);
    const std::vector<Graphic*> order = Canvas::GraphicsInDrawOrder(world);
    // Stops the test here on a wrong count, as back() on an empty vector is undefined.
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order.back()->gameObject, lower);

    canvas->GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(EventSystem::Raycast(world, {500, 580}), upper) << "a disabled canvas is not there";
}

} // namespace
