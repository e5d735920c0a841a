/*
 * Lets the store have the last word on full screen and mute: choices made for this run are written
 * first, then both settings are read back.
 */
#include "engine/run/KeptSettings.h"

#include <iterator>

#include "engine/store/Store.h"

RunSettings KeptSettings::Settle(const RunSettings& asked, Store& store) {
    if (asked.fullscreen) KeepFullscreen(store, *asked.fullscreen);
    if (asked.mute) store.SetInt(muteKey, *asked.mute ? 1 : 0);
    RunSettings run = asked;
    // From here both optionals hold a value, which RunContext relies on when it reads `mute`. With
    // nothing stored, both are false.
    run.fullscreen = store.GetInt(fullscreenKey, 0) != 0;
    run.mute = store.GetInt(muteKey, 0) != 0;
    if (run.display != DisplayMode::Headless)
        run.display = *run.fullscreen ? DisplayMode::Fullscreen : DisplayMode::Windowed;
    return run;
}

void KeptSettings::KeepFullscreen(Store& store, bool fullscreen) {
    store.SetInt(fullscreenKey, fullscreen ? 1 : 0);
}

namespace {
// In the order of WindowPlace's x, y, width and height; reading and writing both go by index.
const char* const windowKeys[] = {"WindowX", "WindowY", "WindowWidth", "WindowHeight"};
} // namespace

std::optional<WindowPlace> KeptSettings::KeptWindow(const Store& store) {
    // All four must be stored as whole numbers, so a partly kept place counts as none.
    for (const char* key : windowKeys)
        if (store.TypeOf(key) != "int") return std::nullopt;
    return WindowPlace{store.GetInt(windowKeys[0]), store.GetInt(windowKeys[1]),
                       store.GetInt(windowKeys[2]), store.GetInt(windowKeys[3])};
}

void KeptSettings::KeepWindow(Store& store, const WindowPlace& place) {
    const int values[] = {place.x, place.y, place.width, place.height};
    for (size_t i = 0; i < std::size(values); ++i)
        store.SetInt(windowKeys[i], values[i]);
}
