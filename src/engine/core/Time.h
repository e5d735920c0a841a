#pragma once
#include <cstdint>

// Frame clock of the run. The world advances it once per frame; in headless
// runs every frame is exactly 1/60 s of virtual time.
struct Time {
    static inline float deltaTime = 0;          // seconds of the current frame
    static inline float fixedDeltaTime = 0.02f; // seconds of one physics step
    static inline double time = 0;              // seconds since the run started
    static inline int64_t frameCount = 0;       // frames since the run started

    static void Reset() {
        deltaTime = 0;
        fixedDeltaTime = 0.02f;
        time = 0;
        frameCount = 0;
    }
};
