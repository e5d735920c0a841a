#pragma once
#include <vector>

// Where a window sits on the desktop and its size, in screen points; also
// the part of a display that windows may use.
struct WindowPlace {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const WindowPlace&) const = default;

    // The smallest window the game is laid out for.
    static constexpr int minWidth = 480;
    static constexpr int minHeight = 270;

    // A place kept from an earlier run, made to fit the displays there are
    // now (their usable parts, the first the main one): on the display that
    // holds its centre, or centred on the main one when none does (that
    // display is gone, or its size changed); no smaller than the smallest
    // window and no larger than its display, and moved wholly onto it.
    static WindowPlace Fit(WindowPlace kept, const std::vector<WindowPlace>& displays);
};
