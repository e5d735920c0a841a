// Back buttons sit in the same corner of every screen. A back button takes no
// tap in its first 0.3 s on screen, so a double tap goes back one screen; a
// second tap that comes later is a press of its own.
#include <gtest/gtest.h>

#include <string>

#include "core/Constants.h"
#include "engine/core/World.h"
#include "engine/store/Store.h"
#include "engine/ui/RectTransform.h"
#include "scenes/SceneHarness.h"

namespace {

const std::string toModes = "wait-until-active AdvancedButton 9\n";
const std::string toMap = toModes + "tap BeginnerButton\nwait 6\n";
const std::string onMap = "expect-scene NewUI\nexpect-active beginnerlevelSelectPanel\n";
const std::string onModes = "expect-scene NewUI\nexpect-inactive beginnerlevelSelectPanel\n"
                            "expect-active modulesSelectPanel\n";
const std::string onSelection = "expect-scene Reading\nexpect-active readingView\n";

struct Screen {
    const char* name;
    std::string reach;      // the script that brings the screen up
    const char* backButton; // where both taps land
    std::string oneBack;    // what a double tap leads to
    std::string twoBack;    // what two taps 0.45 s apart lead to
};

const Screen screens[] = {
    {"matching game",
     toMap + "tap LevelButton1\nwait-until-scene BonusRoundMatchMaking2 1\nwait 2.1\n",
     "matchingBackButton", onMap, onModes},
    {"reading game",
     toMap + "tap LevelButton0\nwait-until-scene Reading 1\nwait 0.5\n"
             "tap playWholeAlphabetButton\nwait 0.3\ntap carousalButton\nwait 3\n"
             "expect-active onPlayView\n",
     "gamePlayBackButton", onSelection, onMap},
};

TEST(DoubleTapBack, ADoubleTapOnBackGoesBackOneScreen) {
    for (const Screen& screen : screens) {
        for (const double gap : {0.15, 0.45}) {
            SCOPED_TRACE(std::string(screen.name) + ", taps " + std::to_string(gap) + " s apart");
            SceneHarness game([](Store& store) {
                store.SetString("Version", Constants::VersionControl);
                store.SetInt("Gender", 2);
            });
            ASSERT_EQ(game.Run(screen.reach), 0) << game.errors;
            float x = 0, y = 0, w = 0, h = 0;
            GameObject* back = game.world().Find(screen.backButton);
            ASSERT_NE(back, nullptr);
            ASSERT_TRUE(RectTransform::Of(*back).ScreenRect(x, y, w, h));
            const std::string tap = "tap-at " + std::to_string(static_cast<int>(x + w / 2)) + " " +
                                    std::to_string(static_cast<int>(y + h / 2)) + "\n";
            const std::string& after = gap < 0.3 ? screen.oneBack : screen.twoBack;
            EXPECT_EQ(
                game.Run(tap + "wait " + std::to_string(gap) + "\n" + tap + "wait 1\n" + after), 0)
                << game.errors;
        }
    }
}

} // namespace
