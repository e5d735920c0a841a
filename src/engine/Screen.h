#pragma once

// The screen (window or offscreen frame) in pixels. The backend keeps it up to date.
struct Screen {
    static inline int width = 1280;
    static inline int height = 720;
    static bool IsLandscape() { return width >= height; }
};
