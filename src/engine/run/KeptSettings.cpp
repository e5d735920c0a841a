/*
 * Writes a choice given for this run to the store first, then reads both settings back, so a fresh
 * choice and a kept one take the same path.
 */
#include "engine/run/KeptSettings.h"

#include "engine/store/Store.h"

RunSettings KeptSettings::Settle(const RunSettings& asked, Store& store) {
    if (asked.fullscreen) KeepFullscreen(store, *asked.fullscreen);
    if (asked.mute) store.SetInt(muteKey, *asked.mute ? 1 : 0);
    RunSettings run = asked;
    // From here on both optionals hold a value, so callers may dereference them without a check.
    run.fullscreen = store.GetInt(fullscreenKey, 0) != 0;
    run.mute = store.GetInt(muteKey, 0) != 0;
    if (run.display != DisplayMode::Headless)
        run.display = *run.fullscreen ? DisplayMode::Fullscreen : DisplayMode::Windowed;
    return run;
}

void KeptSettings::KeepFullscreen(Store& store, bool fullscreen) {
    store.SetInt(fullscreenKey, fullscreen ? 1 : 0);
}
