#pragma once
#include <optional>
#include <string>

#include "engine/run/RunSettings.h"
#include "engine/run/WindowPlace.h"

class Store;

// Full screen, mute and the window's place: settings a family chooses once. A choice made on the
// command line (or with F11) is written to the store; a run without one
// plays as the store keeps them, in a window and with sound the first time.
class KeptSettings {
  public:
    static inline const std::string fullscreenKey = "Fullscreen";
    static inline const std::string muteKey = "Mute";

    // The settings of this run: `asked`, with full screen and mute settled
    // (a window run's display follows them; a headless one stays headless).
    static RunSettings Settle(const RunSettings& asked, Store& store);
    static void KeepFullscreen(Store& store, bool fullscreen);

    // Where the window was and how large when the last run in a window
    // ended; none before the first.
    static std::optional<WindowPlace> KeptWindow(const Store& store);
    static void KeepWindow(Store& store, const WindowPlace& place);
};
