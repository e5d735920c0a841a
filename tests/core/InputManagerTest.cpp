/*
 * Checks how InputManager picks its input source and turns pointer events into tapped, pressed and
 * released states and a world position. SetUp builds a camera, the manager and both sources in a
 * fresh world. Each test then feeds events through FrameWith and reads the manager after that
 * frame.
 */
#include <gtest/gtest.h>

#include "core/InputManager.h"
#include "core/PrimaryPointerInput.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace {

class InputManagerTest : public ::testing::Test {
  protected:
    // Time, Input and Screen are global, so they are set anew to keep one test's clock and
    // pointers out of the next.
    void SetUp() override {
        Time::Reset();
        Input::Reset();
        Screen::width = 1280;
        Screen::height = 720;
        world.Instantiate(
            [&](GameObject& root) {
                GameObject* cam = world.CreateObject("Main Camera", &root);
                cam->transform.localPosition = {0, 0, -10};
                camera = cam->AddComponent<Camera>();
                // Half the visible height: 720 pixels show 10 world units, which gives the 72
                // pixels per unit used below.
                camera->orthographicSize = 5;
                manager = root.AddComponent<InputManager>();
                manager->mainCamera = camera;
                manager->mobileInput =
                    world.CreateObject("mobile", &root)->AddComponent<MobileInput>();
                manager->standaloneInput =
                    world.CreateObject("mouse", &root)->AddComponent<StandaloneInput>();
            },
            "InputManager");
        world.Frame(frame);
    }
    // The camera belongs to this test's world, so the static pointer must not outlive it.
    void TearDown() override { Camera::main = nullptr; }

    // One frame with the given events fed first, as the backend does.
    template <class Feed> void FrameWith(Feed feed) {
        // Must come before the events, so that they count for the frame about to run.
        Input::BeginFrame();
        feed();
        world.Frame(frame);
    }

    static constexpr float frame = 1.0f / 60;
    World world;
    Camera* camera = nullptr;
    InputManager* manager = nullptr;
};

TEST_F(InputManagerTest, TheTouchSourceIsSelectedOnActivation) {
    EXPECT_TRUE(manager->mobileInput->gameObject->ActiveSelf());
    EXPECT_FALSE(manager->standaloneInput->gameObject->ActiveSelf());
    manager->ChangeInput(InputModes::STANDALONE);
    EXPECT_FALSE(manager->mobileInput->gameObject->ActiveSelf());
    EXPECT_TRUE(manager->standaloneInput->gameObject->ActiveSelf());
    manager->SetAllInputFalse();
    EXPECT_FALSE(manager->standaloneInput->gameObject->ActiveSelf());
}

TEST_F(InputManagerTest, ATapAndReleaseInOneFrameLeaveThePointerUnpressed) {
    // Both events must be reported though the pointer is already up when the frame runs; the empty
    // frame after it clears them.
    FrameWith([] {
        Input::PointerDown(7, 640, 360);
        Input::PointerUp(7, 640, 360);
    });
    EXPECT_TRUE(manager->Tapped());
    EXPECT_TRUE(manager->Released());
    EXPECT_FALSE(manager->Pressed());
    FrameWith([] {});
    EXPECT_FALSE(manager->Tapped());
    EXPECT_FALSE(manager->Released());
}

TEST_F(InputManagerTest, WorldPositionFollowsTheHeldPointerAndKeepsItsLastValue) {
    // 72 pixels per world unit: the screen is 10 units high.
    FrameWith([] { Input::PointerDown(1, 640 + 144, 360 - 72); });
    EXPECT_TRUE(manager->Pressed());
    // 144 pixels right of the centre is x = 2. Screen y grows downwards, so 72 pixels less is y =
    // 1 upwards.
    Vector3 p = manager->GetWorldPosition();
    EXPECT_NEAR(p.x, 2, 1e-4);
    EXPECT_NEAR(p.y, 1, 1e-4);
    EXPECT_NEAR(p.z, 0, 1e-4) << "on the plane z = 0 whatever the camera's z";

    // Neither the release point in the corner nor a mouse move without a press may replace the
    // stored position.
    FrameWith([] { Input::PointerUp(1, 0, 0); });
    FrameWith([] { Input::PointerMove(Input::mouseId, 10, 10); });
    p = manager->GetWorldPosition();
    EXPECT_NEAR(p.x, 2, 1e-4) << "the last held position stays";
}

TEST_F(InputManagerTest, ASecondFingerChangesNothingWhileTheFirstIsDown) {
    FrameWith([] { Input::PointerDown(1, 640, 360); });
    // The second finger goes through a whole touch in one frame. Had it been followed, x would be
    // about -7.2 instead of 0.
    FrameWith([] {
        Input::PointerDown(2, 100, 100);
        Input::PointerMove(2, 120, 120);
        Input::PointerUp(2, 120, 120);
    });
    EXPECT_FALSE(manager->Tapped());
    EXPECT_FALSE(manager->Released());
    EXPECT_TRUE(manager->Pressed());
    EXPECT_NEAR(manager->GetWorldPosition().x, 0, 1e-4);
    FrameWith([] { Input::PointerUp(1, 640, 360); });
    EXPECT_TRUE(manager->Released());
}

} // namespace
