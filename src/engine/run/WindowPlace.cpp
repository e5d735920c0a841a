/*
 * Fits a window's kept place to the displays: the one holding its centre, or else the first, sets
 * the bounds. Size is settled before position, since Within needs a window no larger than its
 * display.
 */
#include "engine/run/WindowPlace.h"

#include <algorithm>

namespace {

bool HoldsCentreOf(const WindowPlace& display, const WindowPlace& window) {
    const int cx = window.x + window.width / 2, cy = window.y + window.height / 2;
    return cx >= display.x && cx < display.x + display.width && cy >= display.y &&
           cy < display.y + display.height;
}

// `start` moved so that [start, start + length) lies within [from, from + room).
int Within(int start, int length, int from, int room) {
    return std::clamp(start, from, from + room - length);
}

} // namespace

WindowPlace WindowPlace::Fit(WindowPlace kept, const std::vector<WindowPlace>& displays) {
    if (displays.empty()) return kept;
    const auto on = std::find_if(displays.begin(), displays.end(),
                                 [&](const WindowPlace& d) { return HoldsCentreOf(d, kept); });
    const WindowPlace& display = on != displays.end() ? *on : displays.front();
    WindowPlace fitted = kept;
    // The display's size is applied last and wins over the minimum, so the clamp in Within never
    // has its upper bound below its lower.
    fitted.width = std::min(std::max(kept.width, minWidth), display.width);
    fitted.height = std::min(std::max(kept.height, minHeight), display.height);
    if (on == displays.end()) {
        // A window 1280 wide on a display 1920 wide starts 320 from its left edge.
        fitted.x = display.x + (display.width - fitted.width) / 2;
        fitted.y = display.y + (display.height - fitted.height) / 2;
    }
    fitted.x = Within(fitted.x, fitted.width, display.x, display.width);
    fitted.y = Within(fitted.y, fitted.height, display.y, display.height);
    return fitted;
}
