#include "engine/ui/ScrollRect.h"
#include "UiTest.h"

namespace {

// A 1000x400 view at the centre of the screen (x 460..1460) over a 3000x400
// strip whose left edge starts at the view's left edge: the strip's anchored
// position (its left edge from the view's left edge) stays in -2000..0.
class ScrollRectTest : public UiTest {
  protected:
    ScrollRectTest() {
        GameObject* view = Panel("view", {960, 540}, {1000, 400});
        scroll = view->AddComponent<ScrollRect>();
        strip = &RectTransform::Of(*world.CreateObject("strip", view));
        strip->anchorMin = strip->anchorMax = {0, 0.5f};
        strip->pivot = {0, 0.5f};
        strip->sizeDelta = {3000, 400};
        scroll->content = strip;
        scroll->vertical = false;
    }
    float X() const { return strip->anchoredPosition.x; }

    ScrollRect* scroll = nullptr;
    RectTransform* strip = nullptr;
};

TEST_F(ScrollRectTest, ElasticStripStretchesPastItsEdgeAndSpringsBack) {
    Down(600, 540);
    for (int x = 650; x <= 900; x += 50)
        MoveTo(static_cast<float>(x), 560);
    EXPECT_GT(X(), 50);
    EXPECT_LT(X(), 250) << "pulled 300 beyond the edge, it follows less far";
    EXPECT_EQ(strip->anchoredPosition.y, 0) << "only horizontal";
    Up(900, 560);
    Idle(30); // half a second
    EXPECT_NEAR(X(), 0, 0.5f);
    Idle(30);
    EXPECT_NEAR(X(), 0, 0.01f);
    EXPECT_EQ(scroll->velocity, Vector2());

    // Within the bounds it follows the finger exactly.
    Down(900, 540);
    MoveTo(700, 540);
    MoveTo(500, 540);
    EXPECT_NEAR(X(), -400, 0.01f);
}

TEST_F(ScrollRectTest, UnrestrictedStripStaysWhereItIsLeft) {
    scroll->movementType = ScrollRect::MovementType::Unrestricted;
    scroll->inertia = false;
    Drag({600, 540}, {900, 540});
    EXPECT_NEAR(X(), 300, 0.01f);
    Idle(60);
    EXPECT_NEAR(X(), 300, 0.01f);
}

TEST_F(ScrollRectTest, FlungStripCoastsAndSlowsDown) {
    Down(1400, 540);
    for (int x = 1350; x >= 1050; x -= 50)
        MoveTo(static_cast<float>(x), 540);
    Up(1050, 540);
    const float released = X();
    EXPECT_LT(scroll->velocity.x, -1000) << "50 pixels a frame is 3000 a second";
    Idle(10);
    const float speed = scroll->velocity.x;
    EXPECT_LT(X(), released - 100);
    EXPECT_GT(speed, -3000);
    Idle(300);
    EXPECT_EQ(scroll->velocity.x, 0);
    EXPECT_GE(X(), -2000 - 0.5f) << "it stops within the bounds";

    scroll->StopMovement();
    Drag({1400, 540}, {1050, 540});
    scroll->StopMovement();
    const float stopped = X();
    Idle(10);
    EXPECT_EQ(X(), stopped);
}

TEST_F(ScrollRectTest, GameMovesTheStripWhileUnrestrictedAndElasticPullsItBack) {
    scroll->movementType = ScrollRect::MovementType::Unrestricted;
    scroll->SetContentPosition({800, 0});
    Idle(30);
    EXPECT_EQ(X(), 800);
    for (int i = 0; i < 10; ++i) {
        strip->anchoredPosition.x -= 100; // the game's own animation
        Idle();
    }
    EXPECT_NEAR(X(), -200, 0.01f);

    scroll->movementType = ScrollRect::MovementType::Elastic;
    scroll->SetContentPosition({-2500, 0}); // beyond the right end
    Idle(60);
    EXPECT_NEAR(X(), -2000, 0.5f);
}

} // namespace
