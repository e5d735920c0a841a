/*
 * Checks how a remembered window rectangle is fitted to a list of displays, as a table of kept and
 * expected places plus the case of an empty list.
 */
#include "engine/run/WindowPlace.h"

#include <gtest/gtest.h>

namespace {

// A wide main display above its task bar, and a second one to its right.
const std::vector<WindowPlace> displays = {{0, 0, 1920, 1040}, {1920, 0, 1280, 1024}};

// An overhanging window is pushed back: x becomes 1920 - 1280 = 640. One that touches no display
// is centred on the first: (1920 - 1280) / 2 = 320.
TEST(WindowPlaceTest, AKeptPlaceIsMadeToFitTheDisplaysThereAreNow) {
    struct Case {
        const char* what;
        WindowPlace kept, fitted;
    } cases[] = {
        {"on the main display", {100, 80, 1280, 720}, {100, 80, 1280, 720}},
        {"on the second display", {2000, 100, 1000, 700}, {2000, 100, 1000, 700}},
        {"hanging off the bottom right", {1000, 600, 1280, 720}, {640, 320, 1280, 720}},
        {"on a display that is gone", {4000, 200, 1280, 720}, {320, 160, 1280, 720}},
        {"above every display", {100, -900, 800, 600}, {560, 220, 800, 600}},
        {"larger than its display", {1950, 10, 2000, 1400}, {1920, 0, 1280, 1024}},
        {"too small to play in", {300, 300, 200, 100}, {300, 300, 480, 270}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WindowPlace::Fit(c.kept, displays), c.fitted) << c.what;
    // Even the 480x270 minimum is not applied here.
    EXPECT_EQ(WindowPlace::Fit({5, 5, 10, 10}, {}), (WindowPlace{5, 5, 10, 10}))
        << "with no display known the place stays";
}

} // namespace
