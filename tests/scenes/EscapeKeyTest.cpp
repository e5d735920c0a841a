// Escape does what the back button of the screen shown does, and nothing on
// the screens that have none: each screen is reached twice, and a tap on its
// back button and a press of Escape must leave the game alike.
#include <gtest/gtest.h>

#include <string>

#include "core/Constants.h"
#include "engine/store/Store.h"
#include "scenes/SceneHarness.h"

namespace {

const std::string toModes = "wait-until-active AdvancedButton 9\n";
const std::string toMap = toModes + "tap AdvancedButton\nwait 7\n";
// The alphabet song plays as the reading and writing scenes open; its
// blocker covers the carousel's buttons, not the way back.
const std::string toSong = toModes + "tap BeginnerButton\nwait 6\ntap LevelButton0\n"
                                     "wait-until-scene Reading 1\nwait 0.5\n";
const std::string toReading = toSong + "tap playWholeAlphabetButton\nwait 0.3\n";
const std::string toWritingSong = toModes + "tap BeginnerButton\nwait 6\ntap LevelButton4\n"
                                            "wait-until-scene Writing 1\nwait 0.5\n";
const std::string toWriting = toWritingSong + "tap playWholeAlphabetButton\nwait 0.3\n";
const std::string backToMap =
    "wait-until-scene NewUI 1\nwait 0.2\nexpect-active beginnerlevelSelectPanel\n";

struct Screen {
    const char* name;
    bool firstRun;          // an empty store: the intro and the avatar choice come first
    std::string reach;      // the script that brings the screen up
    const char* backButton; // null: the screen has none
    std::string after;      // what the game shows after the press
};

const Screen screens[] = {
    {"intro", true, "wait 3.5\nexpect-active startPanel\n", nullptr,
     "wait 0.2\nexpect-active startPanel\nwait-until-active characterSelectionPanel 3\n"},
    {"avatar choice", true, "wait-until-active GirlButton 9\n", nullptr,
     "wait 0.5\nexpect-active characterSelectionPanel\nexpect-active GirlButton\n"
     "expect-inactive modulesSelectPanel\n"},
    {"mode choice", false, toModes, nullptr,
     "wait 0.5\nexpect-scene NewUI\nexpect-active modulesSelectPanel\n"
     "expect-inactive beginnerlevelSelectPanel\nexpect-inactive advancedlevelSelectPanel\n"},
    {"level map", false, toMap, "mapBackButton",
     "wait 0.2\nexpect-inactive advancedlevelSelectPanel\nexpect-active modulesSelectPanel\n"},
    {"belt display", false, toMap + "tap beltButton\nwait 0.5\n", "beltBackButton",
     "wait 0.2\nexpect-inactive advancedbeltDisplayPanel\nexpect-active "
     "advancedlevelSelectPanel\n"},
    {"letter choice during the song", false, toSong, "readingBackButton", backToMap},
    {"writing letter choice during the song", false, toWritingSong, "writingBackButton", backToMap},
    {"letter choice", false, toReading, "readingBackButton", backToMap},
    {"matching game", false,
     toModes + "tap BeginnerButton\nwait 6\ntap LevelButton1\n"
               "wait-until-scene BonusRoundMatchMaking2 1\nwait 2.1\n",
     "matchingBackButton", backToMap},
    {"writing letter choice", false, toWriting, "writingBackButton", backToMap},
    {"writing game", false, toWriting + "tap carousalButton\nwait 1\nexpect-active gamePlayView\n",
     "gamePlayBackButton",
     "wait 0.5\nexpect-scene Writing\nexpect-inactive gamePlayView\nexpect-active numberView\n"},
    {"reading game", false, toReading + "tap carousalButton\nwait 3\nexpect-active onPlayView\n",
     "gamePlayBackButton",
     "wait 0.5\nexpect-scene Reading\nexpect-inactive onPlayView\nexpect-active readingView\n"},
};

TEST(EscapeKeyTest, EscapeDoesWhatTheScreensBackButtonDoes) {
    for (const Screen& screen : screens) {
        // A tap on the back button, or (without one) nothing at all.
        const std::string press =
            screen.backButton ? std::string("tap ") + screen.backButton : std::string("wait 0.02");
        for (const std::string& how : {press, std::string("key escape")}) {
            SCOPED_TRACE(std::string(screen.name) + ", " + how);
            SceneHarness game([&screen](Store& store) {
                if (screen.firstRun) return;
                store.SetString("Version", Constants::VersionControl);
                store.SetInt("Gender", 2);
            });
            EXPECT_EQ(game.Run(screen.reach + how + "\n" + screen.after), 0) << game.errors;
        }
    }
}

} // namespace
