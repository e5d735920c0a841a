/*
 * Checks how SDL events become engine input. Each test builds events by hand, passes them to
 * FeedInputEvent with the pixels per point, and reads the result from Input. Positions come out in
 * pixels with y counted upwards from the bottom, while SDL counts downwards from the top. Screen
 * and Input are shared state, so the fixture sets both before each test.
 */
#include "engine/platform/sdl/SdlInput.h"

#include <SDL2/SDL_events.h>
#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/core/Screen.h"

namespace {

class SdlInputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Kept for TearDown, so that tests which run later find the screen size unchanged.
        savedWidth = Screen::width;
        savedHeight = Screen::height;
        Screen::width = 320;
        Screen::height = 180;
        Input::Reset();
        Input::BeginFrame();
    }
    void TearDown() override {
        Screen::width = savedWidth;
        Screen::height = savedHeight;
    }
    // `which` names the device; SDL puts SDL_TOUCH_MOUSEID there for mouse events it makes from
    // touches.
    static SDL_Event Mouse(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        e.button.which = which;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    // SDL gives finger positions as fractions of the window, 0 to 1, not in points.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event Key(SDL_Keycode key, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        e.key.repeat = repeat;
        return e;
    }

    int savedWidth = 0, savedHeight = 0;
};

TEST_F(SdlInputTest, TheLeftButtonIsThePointerInPixels) {
    FeedInputEvent(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 1), {2, 2});
    EXPECT_FALSE(Input::GetPointer()) << "other buttons are not the pointer";
    FeedInputEvent(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20), {2, 2});
    EXPECT_TRUE(Input::GetPointerDown());
    // (10, 20) times 2 is (20, 40), and 40 from the top of 180 is 140 from the bottom.
    EXPECT_EQ(Input::PointerPosition(), Vector3(20, 140, 0)) << "points times pixels per point";
    FeedInputEvent(Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 30, 40), {2, 2});
    EXPECT_TRUE(Input::GetPointerUp());
    EXPECT_EQ(Input::PointerPosition(), Vector3(60, 100, 0));
}

TEST_F(SdlInputTest, FingersCountAndTheMouseEventsMadeFromThemDoNot) {
    // Were this one counted too, a single touch would press the pointer twice.
    FeedInputEvent(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 5, SDL_TOUCH_MOUSEID), {1, 1});
    EXPECT_FALSE(Input::GetPointer());
    FeedInputEvent(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), {1, 1});
    EXPECT_TRUE(Input::GetPointerDown());
    // 0.5 * 320 = 160 across, and 180 - 0.25 * 180 = 135 up.
    EXPECT_EQ(Input::PointerPosition(), Vector3(160, 135, 0)) << "fractions of the screen";
    FeedInputEvent(Finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f), {1, 1});
    EXPECT_EQ(Input::PointerPosition(), Vector3(80, 90, 0));
    FeedInputEvent(Finger(SDL_FINGERUP, 7, 0.25f, 0.5f), {1, 1});
    EXPECT_TRUE(Input::GetPointerUp());
}

TEST_F(SdlInputTest, KeysGoDownByLowerCaseNameOnceAPress) {
    FeedInputEvent(Key(SDLK_ESCAPE), {1, 1});
    FeedInputEvent(Key(SDLK_a), {1, 1});
    // SDL sets `repeat` on the key-downs it sends while a key is held.
    FeedInputEvent(Key(SDLK_SPACE, 1), {1, 1});
    EXPECT_TRUE(Input::GetKeyDown("escape"));
    EXPECT_TRUE(Input::GetKeyDown("a"));
    EXPECT_FALSE(Input::GetKeyDown("space")) << "a key held down repeats nothing";
}

} // namespace
