#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/platform/Backend.h"

enum class DisplayMode { Windowed, Fullscreen, Headless };

// How a run is set up, as the command line asks.
struct RunSettings {
    DisplayMode display = DisplayMode::Windowed;
    int width = 1280; // window or offscreen frame, in pixels
    int height = 720;
    std::optional<float> dpi;      // screen density; otherwise the display's own
    bool sizeGiven = false;        // --size: a window opens at it, not as it was left
    std::optional<double> seconds; // end after this much game time
    std::string script;            // scenario script to play, if any
    std::optional<uint32_t> seed;  // random seed; a random one otherwise
    std::string storePath;         // empty: Store::DefaultPath()
    // Full screen and mute as the command line chose them; a run stores the
    // choice and, without one, plays as the store keeps them (KeptSettings).
    std::optional<bool> fullscreen;
    std::optional<bool> mute; // no music: the speaker button's state
    bool hideCursor = false;  // for touch screens
    // Base address of the leaderboard service, or "off"; empty: not given.
    std::string leaderboard;
    RendererChoice renderer = RendererChoice::Auto; // how a window is drawn
};
