#pragma once

// How the device is held. A desktop window counts as landscape-left when it
// is wider than tall, portrait otherwise.
enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

// The screen (window or offscreen frame) in pixels, and how many of them make
// an inch. The backend keeps both up to date.
struct Screen {
    static constexpr int startWidth = 1280, startHeight = 720;
    // A desktop monitor's density, for screens that report none.
    static constexpr float defaultDpi = 96;
    static constexpr float minDpi = 50, maxDpi = 1200; // what a real screen may have
    static inline int width = startWidth;
    static inline int height = startHeight;
    static inline float dpi = defaultDpi;
    static inline ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;

    // Screen pixels in a centimetre at the screen's density.
    static float PixelsPerCm() { return dpi / 2.54f; }

    // Sets the size and the orientation that a window of that size has.
    static void SetSize(int w, int h) {
        width = w;
        height = h;
        orientation = w >= h ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
    }
    // Back to the size a run starts with before its backend sets one.
    static void Reset() {
        SetSize(startWidth, startHeight);
        dpi = defaultDpi;
    }
};
