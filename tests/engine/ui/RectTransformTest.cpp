#include "UiTest.h"

namespace {

using RectTransformTest = UiTest;

TEST_F(RectTransformTest, SizeAndPositionFollowTheParentsRectangle) {
    // A 400x300 panel with its lower left corner at (100, 200).
    RectTransform& panel = RectTransform::Of(*world.CreateObject("panel", canvas));
    panel.anchorMin = panel.anchorMax = panel.pivot = {0, 0};
    panel.anchoredPosition = {100, 200};
    panel.sizeDelta = {400, 300};
    // Stretched over the panel's right half, 10 units in on every side.
    GameObject* half = world.CreateObject("half", panel.gameObject);
    RectTransform& rect = RectTransform::Of(*half);
    rect.anchorMin = {0.5f, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {-20, -20};

    EXPECT_EQ(rect.Size(), Vector2(180, 280));
    const auto corners = rect.ScreenCorners();
    EXPECT_EQ(corners[0], Vector2(310, 210));
    EXPECT_EQ(corners[2], Vector2(490, 490));

    rect.SetSize(100, 50);
    EXPECT_EQ(rect.Size(), Vector2(100, 50)) << "the anchors' spread is taken into account";
    EXPECT_EQ(rect.sizeDelta, Vector2(-100, -250));
    panel.sizeDelta = {600, 300};
    EXPECT_EQ(rect.Size(), Vector2(200, 50)) << "stretched anchors follow the parent";

    // A plain object between two elements changes nothing.
    GameObject* plain = world.CreateObject("plain", panel.gameObject);
    half->SetParent(plain);
    EXPECT_EQ(rect.Size(), Vector2(200, 50));
}

TEST_F(RectTransformTest, TransformScalesAndTurnsTheElementAboutItsPivot) {
    GameObject* popup = Panel("popup", {960, 540}, {400, 200});
    RectTransform& rect = RectTransform::Of(*popup);
    float x, y, w, h;

    popup->transform.localScale = {0, 0, 1};
    EXPECT_FALSE(rect.ScreenRect(x, y, w, h));
    EXPECT_FALSE(rect.ContainsScreenPoint({960, 540}));
    EXPECT_EQ(EventSystem::Raycast(world, {960, 540}), nullptr);

    popup->transform.localScale = {0.5f, 0.5f, 1};
    ASSERT_TRUE(rect.ScreenRect(x, y, w, h));
    EXPECT_FLOAT_EQ(x, 860);
    EXPECT_FLOAT_EQ(y, 490);
    EXPECT_FLOAT_EQ(w, 200);
    EXPECT_FLOAT_EQ(h, 100);
    EXPECT_TRUE(rect.ContainsScreenPoint({1055, 540}));
    EXPECT_FALSE(rect.ContainsScreenPoint({1065, 540}));

    // A pivot at the left edge keeps that edge in place.
    rect.pivot = {0, 0.5f};
    ASSERT_TRUE(rect.ScreenRect(x, y, w, h));
    EXPECT_FLOAT_EQ(x, 960);

    // Turned a quarter about z: 200 wide becomes 200 high.
    rect.pivot = {0.5f, 0.5f};
    popup->transform.localScale = {1, 1, 1};
    popup->transform.localEulerAngles = {0, 0, 90};
    ASSERT_TRUE(rect.ScreenRect(x, y, w, h));
    EXPECT_NEAR(w, 200, 0.01f);
    EXPECT_NEAR(h, 400, 0.01f);
    EXPECT_TRUE(rect.ContainsScreenPoint({960, 730}));
    EXPECT_FALSE(rect.ContainsScreenPoint({1150, 540}));

    // Turned 60 degrees about y (a card being flipped) it looks half as wide.
    popup->transform.localEulerAngles = {0, 60, 0};
    ASSERT_TRUE(rect.ScreenRect(x, y, w, h));
    EXPECT_NEAR(w, 200, 0.01f);
    EXPECT_NEAR(h, 200, 0.01f);
    EXPECT_TRUE(rect.ContainsScreenPoint({1055, 540}));
    EXPECT_FALSE(rect.ContainsScreenPoint({1065, 540}));
    Vector2 local;
    ASSERT_TRUE(rect.ScreenToLocalPoint({1050, 540}, local));
    EXPECT_NEAR(local.x, 180, 0.01f);

    // Edge-on it covers nothing.
    popup->transform.localEulerAngles = {0, 90, 0};
    EXPECT_FALSE(rect.ContainsScreenPoint({960, 540}));
}

TEST_F(RectTransformTest, ParentTransformCarriesChildren) {
    GameObject* popup = Element("popup", {960, 540}, {400, 200});
    GameObject* button = Panel("button", {300, 150}, {100, 50}, popup); // lower right quarter
    popup->transform.localScale = {0.5f, 0.5f, 1};
    float x, y, w, h;
    ASSERT_TRUE(RectTransform::Of(*button).ScreenRect(x, y, w, h));
    // The popup spans 860..1060 x 490..590 (top-left pixels); the button's
    // centre is at 3/4 and 3/4 of it.
    EXPECT_FLOAT_EQ(x + w / 2, 1010);
    EXPECT_FLOAT_EQ(y + h / 2, 565);
    EXPECT_FLOAT_EQ(w, 50);
}

} // namespace
