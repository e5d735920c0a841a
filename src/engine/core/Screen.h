#pragma once

// How the device is held. A desktop window counts as landscape-left when it
// is wider than tall, portrait otherwise.
enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

// The screen (window or offscreen frame) in pixels. The backend keeps it up to date.
struct Screen {
    static constexpr int startWidth = 1280, startHeight = 720;
    static inline int width = startWidth;
    static inline int height = startHeight;
    static inline ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;

    // Sets the size and the orientation that a window of that size has.
    static void SetSize(int w, int h) {
        width = w;
        height = h;
        orientation = w >= h ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
    }
    // Back to the size a run starts with before its backend sets one.
    static void Reset() { SetSize(startWidth, startHeight); }
};
