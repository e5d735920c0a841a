/*
 * Turns pointer and key events into the state that the game polls during a frame. BeginFrame
 * clears the one-frame flags and keys but keeps the held pointer, so it must run before the
 * frame's events are fed.
 */
#include "engine/core/Input.h"

#include "engine/core/Screen.h"

void Input::Reset() {
    wentDown = wentUp = held = tracking = false;
    trackedId = 0;
    position = {};
    keysDown.clear();
}

void Input::BeginFrame() {
    wentDown = false;
    wentUp = false;
    keysDown.clear();
}

Vector2 Input::FromTopLeft(float x, float y) {
    // At height 720, y 100 from the top becomes 620 from the bottom.
    return {x, static_cast<float>(Screen::height) - y};
}

void Input::PointerDown(long long id, float x, float y) {
    if (tracking) return; // a second finger while the first is down
    tracking = true;
    trackedId = id;
    held = true;
    wentDown = true;
    position = FromTopLeft(x, y);
}

void Input::PointerMove(long long id, float x, float y) {
    // The mouse moves the pointer even when no button is held.
    if (tracking ? id == trackedId : id == mouseId) position = FromTopLeft(x, y);
}

void Input::PointerUp(long long id, float x, float y) {
    if (!tracking || id != trackedId) return;
    tracking = false;
    held = false;
    // A press and release in one frame leaves both flags set and held false.
    wentUp = true;
    position = FromTopLeft(x, y);
}

void Input::KeyDown(std::string_view name) {
    keysDown.emplace(name);
}

void Input::ConsumeKey(std::string_view name) {
    // A key that was not pressed changes nothing.
    if (const auto key = keysDown.find(name); key != keysDown.end()) keysDown.erase(key);
}
