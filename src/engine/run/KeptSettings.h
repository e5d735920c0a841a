#pragma once
#include <string>

#include "engine/run/RunSettings.h"

class Store;

// Full screen and mute: settings a family chooses once. A choice made on the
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
};
