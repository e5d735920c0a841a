/*
 * Sets a screen size, builds objects in a fresh world and checks what size-dependent components
 * make of it: grid cells, a background sprite, the active screen, a page offset and the camera
 * height. Some results are read straight after creation, others only after a world.Frame. The
 * screen size and the clock are static and outlive a test, so the fixture resets the clock at the
 * start and puts the screen size back at the end.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "presentation/CameraSetup.h"
#include "presentation/GamePLayScreenHandler.h"
#include "presentation/OrientationHandler.h"
#include "presentation/ResizeBackground.h"
#include "presentation/ScaleHandler.h"
#include "presentation/ScrollAncherSetter.h"

namespace {

constexpr float frame = 1 / 60.f;

class LayoutEffectsTest : public ::testing::Test {
  protected:
    LayoutEffectsTest() { Time::Reset(); }
    ~LayoutEffectsTest() override { Screen::SetSize(savedWidth, savedHeight); }
    void SetScreen(int width, int height) { Screen::SetSize(width, height); }
    // The size is half the height of the view in world units: 5 shows 10 units from top to bottom,
    // and the width follows from the screen's aspect ratio.
    Camera* MainCamera(Vector3 position, float size) {
        Camera* camera = world.CreateObject("Main Camera")->AddComponent<Camera>();
        camera->transform().localPosition = position;
        camera->orthographicSize = size;
        return camera;
    }

    // Initialised before a test body runs, so these hold the size from before the first SetScreen,
    // which the destructor needs.
    const int savedWidth = Screen::width, savedHeight = Screen::height;
    World world;
};

TEST_F(LayoutEffectsTest, TheGridIsSizedFromTheScreensShorterSideOnEachActivation) {
    SetScreen(1280, 720);
    GridLayoutGroup* grid = nullptr;
    GameObject* panel = world.Instantiate(
        [&](GameObject& o) {
            grid = o.AddComponent<GridLayoutGroup>();
            o.AddComponent<ScaleHandler>()->gridLayout = grid;
        },
        "Grid");
    // The shorter side is 720: a fifth gives 144, a tenth 72 and a fifteenth 48.
    EXPECT_EQ(grid->cellSize, Vector2(144, 144));
    EXPECT_EQ(grid->spacing, Vector2(72, 72));
    EXPECT_EQ(grid->padding.left, 48);
    EXPECT_EQ(grid->padding.right, 48);

    // The screen is measured once, when the component is created.
    SetScreen(2000, 1000);
    // Overwritten so that the 144 below has to come from the reactivation. A new measurement would
    // give 1000 / 5 = 200 instead.
    grid->cellSize = {1, 1};
    panel->SetActive(false);
    panel->SetActive(true);
    EXPECT_EQ(grid->cellSize, Vector2(144, 144));

    SetScreen(1000, 1600);
    world.Instantiate(
        [&](GameObject& o) {
            grid = o.AddComponent<GridLayoutGroup>();
            o.AddComponent<ScaleHandler>()->gridLayout = grid;
        },
        "Portrait grid");
    EXPECT_EQ(grid->cellSize, Vector2(200, 200));
    EXPECT_EQ(grid->padding.left, 67) << "1000 / 15 rounded";
}

TEST_F(LayoutEffectsTest, TheBackgroundFillsTheCameraViewOrItsWidth) {
    SetScreen(1280, 720);
    MainCamera({2, 1, -10}, 5);
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = Texture::Filled(400, 200, Color());
    sprite->pixelsPerUnit = 100; // 4 by 2 units
    for (bool selectWidth : {false, true}) {
        SCOPED_TRACE(selectWidth);
        SpriteRenderer* renderer = nullptr;
        world.Instantiate(
            [&](GameObject& o) {
                // x, y and the scale of 9 are values the component has to replace; z = 3 has to
                // survive.
                o.transform.localPosition = {7, 7, 3};
                o.transform.localScale = {9, 9, 1};
                renderer = o.AddComponent<SpriteRenderer>();
                renderer->sprite = sprite;
                o.AddComponent<ResizeBackground>()->selectWidth = selectWidth;
            },
            "Background");
        world.Frame(frame);
        const Vector2 drawn = renderer->DrawnSize();
        // The view is 10 units high and 10 * 1280 / 720 = 17.78 wide. The width fits in both
        // modes; with selectWidth the height is the sprite's own 2 units, so the y scale went from
        // 9 to 1.
        EXPECT_NEAR(drawn.x, 10 * 1280 / 720.f, 1e-3f);
        EXPECT_NEAR(drawn.y, selectWidth ? 2 : 10, 1e-3f);
        const Vector3 at = renderer->transform().Position();
        EXPECT_EQ(at, (Vector3{2, selectWidth ? -1.3f : 1, 3}));
        EXPECT_EQ(renderer->gameObject->GetComponent<ResizeBackground>()->pos,
                  (Vector3{2, 1, -10}));
    }
    GameObject* bare = world.CreateObject("No sprite renderer");
    bare->transform.localScale = {3, 3, 3};
    bare->AddComponent<ResizeBackground>();
    world.Frame(frame);
    EXPECT_EQ(bare->transform.localScale, (Vector3{3, 3, 3}));
}

TEST_F(LayoutEffectsTest, TheGameScreenFollowsTheOrientation) {
    SetScreen(1280, 720);
    GameObject* landscape = nullptr;
    GameObject* portrait = nullptr;
    world.Instantiate(
        [&](GameObject& o) {
            landscape = world.CreateObject("Landscape", &o);
            portrait = world.CreateObject("Portrait", &o);
            auto* screens = o.AddComponent<GamePLayScreenHandler>();
            screens->orientationHandler = o.AddComponent<OrientationHandler>();
            screens->landscapeScreen = landscape;
            screens->potraitScreen = portrait;
        },
        "Screens");
    EXPECT_TRUE(landscape->ActiveSelf());
    EXPECT_FALSE(portrait->ActiveSelf());

    // The repeated 720 by 1280 checks that a frame without a change keeps the choice, and 600 by
    // 601 that one pixel more height is enough for portrait.
    const struct {
        int width, height;
        bool landscape;
    } turns[] = {{720, 1280, false}, {720, 1280, false}, {1920, 1080, true}, {600, 601, false}};
    for (const auto& turn : turns) {
        SetScreen(turn.width, turn.height);
        world.Frame(frame);
        EXPECT_EQ(landscape->ActiveSelf(), turn.landscape) << turn.width << "x" << turn.height;
        EXPECT_EQ(portrait->ActiveSelf(), !turn.landscape) << turn.width << "x" << turn.height;
    }
    // A device turned to the other landscape side gets the portrait view.
    Screen::orientation = ScreenOrientation::LandscapeRight;
    world.Frame(frame);
    EXPECT_FALSE(landscape->ActiveSelf());
    EXPECT_TRUE(portrait->ActiveSelf());
}

TEST_F(LayoutEffectsTest, PageScrollingMovesOneScreenLengthAndResetsTheHeight) {
    SetScreen(960, 540); // half the canvas reference size: half a pixel per unit
    RectTransform* content = nullptr;
    ScrollAncherSetter* pages = nullptr;
    world.Instantiate(
        [&](GameObject& o) {
            o.AddComponent<Canvas>();
            GameObject* view = world.CreateObject("Viewport", &o);
            content = &RectTransform::Of(*world.CreateObject("Content", view));
            pages = view->AddComponent<ScrollAncherSetter>();
            pages->content = content;
        },
        "Canvas");
    // Paging adds to x but overwrites y: -100 - 1920 = -2020, while y drops from 35 to 0.
    content->anchoredPosition = {-100, 35};
    pages->OnRightClick();
    // 960 screen pixels are 1920 canvas units at half scale.
    EXPECT_EQ(content->anchoredPosition, Vector2(-2020, 0));
    // Two pages back from -2020 is -2020 + 2 * 1920 = 1820, so the position is not held at zero.
    content->anchoredPosition.y = -12;
    pages->OnLeftClick();
    pages->OnLeftClick();
    EXPECT_EQ(content->anchoredPosition, Vector2(1820, 0));
}

TEST_F(LayoutEffectsTest, TheCameraHeightFollowsTheWorldWidthOnScreen) {
    SetScreen(1000, 500);
    Camera* camera = MainCamera({1, 0, -10}, 4);
    world.CreateObject("Fitter")->AddComponent<CameraSetup>();
    // The view is 16 units wide, so the right edge of the screen is at x = 1 + 8.
    EXPECT_FLOAT_EQ(camera->orthographicSize, 2 * 9 * 500 / 1000.f * 0.5f);
}

} // namespace
