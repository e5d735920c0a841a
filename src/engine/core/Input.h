#pragma once
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

// The primary pointer and the keyboard, as the game reads them each frame.
// The first finger down (or the left mouse button) is the pointer; while it
// is held, other fingers change nothing. Positions are in screen pixels with
// the origin at the bottom left, y up. Backends and scripts feed events with
// the origin at the top left, as windows and screenshots count pixels.
class Input {
  public:
    // Mouse events use this id; fingers use their own ids.
    static constexpr long long mouseId = -1;

    static void Reset();
    // Called by the backend before it feeds the events of a new frame.
    static void BeginFrame();
    static void PointerDown(long long id, float xTopLeft, float yTopLeft);
    static void PointerMove(long long id, float xTopLeft, float yTopLeft);
    static void PointerUp(long long id, float xTopLeft, float yTopLeft);
    // Key names are lower case, as "escape", "space", "a".
    static void KeyDown(std::string_view name);
    // Uses up a key pressed in this frame: whoever asks after does not see it.
    static void ConsumeKey(std::string_view name);

    static bool GetPointerDown() { return wentDown; }
    static bool GetPointerUp() { return wentUp; }
    static bool GetPointer() { return held; }
    static Vector3 PointerPosition() { return {position.x, position.y, 0}; }
    static bool GetKeyDown(std::string_view name) { return keysDown.contains(std::string(name)); }

  private:
    static Vector2 FromTopLeft(float x, float y);

    static inline bool wentDown = false;
    static inline bool wentUp = false;
    static inline bool held = false;
    static inline bool tracking = false;
    static inline long long trackedId = 0;
    static inline Vector2 position;
    static inline std::set<std::string, std::less<>> keysDown;
};
