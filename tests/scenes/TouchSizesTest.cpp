#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "cards/CardScript.h"
#include "core/Constants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/run/ObjectScreenRect.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/TouchSize.h"
#include "reading/Movedownward.h"
#include "scenes/SceneHarness.h"

namespace {

// A 6.5-inch phone and a 10-inch tablet.
struct Device {
    int width, height;
    float dpi;
};
const Device devices[] = {{2400, 1080, 405}, {1920, 1200, 226}};

std::string DeviceName(const ::testing::TestParamInfo<Device>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) + "at" +
           std::to_string(static_cast<int>(info.param.dpi));
}

// What a finger hits: buttons, cards and falling objects. The parents'
// gear is small on purpose: it is for grown-ups, behind a gate.
bool FingerTarget(const GameObject& object) {
    if (object.name == "parentButton") return false;
    return object.GetComponent<Button>() || object.GetComponent<CardScript>() ||
           object.GetComponent<Movedownward>();
}

void Collect(const GameObject& object, std::vector<const GameObject*>& targets) {
    if (!object.ActiveInHierarchy()) return;
    if (FingerTarget(object)) targets.push_back(&object);
    for (size_t i = 0; i < object.ChildCount(); ++i)
        Collect(*object.GetChild(i), targets);
}

class TouchSizes : public ::testing::TestWithParam<Device> {
  protected:
    // A second run: the boy chosen, so the intro goes to the mode choice.
    SceneHarness game{[](Store& store) {
                          store.SetString("Version", Constants::VersionControl);
                          store.SetInt("Gender", 1);
                      },
                      GetParam().width, GetParam().height, "off", GetParam().dpi};

    // From the start to the press of a level button of the beginner map,
    // whose number follows.
    const std::string openLevel = "wait 0.3\ntap-at 20 20\nwait-until-active BeginnerButton 1\n"
                                  "tap BeginnerButton\nwait 7\ntap LevelButton";

    void Play(const std::string& script) { ASSERT_EQ(game.Run(script), 0) << game.errors; }

    // Every live target of the screen shown is at least the least size for a
    // finger on this device; returns how many there are.
    size_t ExpectFingerSized(const std::string& screen) {
        std::vector<const GameObject*> targets;
        for (size_t i = 0; i < game.world().RootCount(); ++i)
            Collect(*game.world().GetRoot(i), targets);
        const float least = TouchSize::Pixels(TouchSize::minCm) - 1; // a pixel of rounding
        for (const GameObject* target : targets) {
            const auto rect = ObjectScreenRect(*target);
            if (!rect) continue; // covers nothing at the moment
            EXPECT_GE(std::min(rect->w, rect->h), least)
                << screen << ": " << target->name << " is " << rect->w << "x" << rect->h
                << " pixels, " << std::min(rect->w, rect->h) / Screen::PixelsPerCm() << " cm";
        }
        return targets.size();
    }
};

TEST_P(TouchSizes, EveryMenuScreen) {
    Play("wait 0.3\ntap-at 20 20\nwait-until-active AdvancedButton 1\n");
    EXPECT_GE(ExpectFingerSized("the mode choice"), 3u);
    Play("tap AdvancedButton\nwait 7\n");
    EXPECT_GE(ExpectFingerSized("the level map"), 12u);
    Play("tap LevelButton3\nwait 1.5\n");
    ExpectFingerSized("the locked wagon's pop-up");
    Play("wait 5\nmaybe tap beltButton\nwait 1.5\n");
    ExpectFingerSized("the belt panel");
}

TEST_P(TouchSizes, TheAvatarChoice) {
    SceneHarness first({}, GetParam().width, GetParam().height, "off", GetParam().dpi);
    ASSERT_EQ(first.Run("wait 0.3\ntap-at 20 20\nwait 0.5\n"), 0) << first.errors;
    std::vector<const GameObject*> targets;
    for (size_t i = 0; i < first.world().RootCount(); ++i)
        Collect(*first.world().GetRoot(i), targets);
    ASSERT_GE(targets.size(), 3u);
    for (const GameObject* target : targets) {
        const auto rect = ObjectScreenRect(*target);
        ASSERT_TRUE(rect) << target->name;
        EXPECT_GE(std::min(rect->w, rect->h), TouchSize::Pixels(TouchSize::minCm) - 1)
            << target->name;
    }
}

TEST_P(TouchSizes, ReadingInPlay) {
    Play(openLevel + "0\nwait-until-scene Reading 1\nwait 2\n");
    ExpectFingerSized("the reading carousel");
    Play("tap playWholeAlphabetButton\nwait 1\ntap carousalButton\nwait-until-active player 10\n"
         "wait 3\n");
    EXPECT_GE(ExpectFingerSized("reading in play"), 3u) << "falling objects and buttons";
}

TEST_P(TouchSizes, TheCardGames) {
    Play(openLevel + "1\nwait-until-scene BonusRoundMatchMaking2 1\nwait 2.5\n");
    EXPECT_GE(ExpectFingerSized("matching"), 6u);
    Play("tap matchingBackButton\nwait-until-scene NewUI 2\nwait 7\ntap LevelButton5\n"
         "wait-until-scene BonusRoundMemory1 1\nwait 5\n");
    EXPECT_GE(ExpectFingerSized("memory"), 6u);
}

// The pen's tip catches a tracing point this far from the point's centre:
// at least half a centimetre.
TEST_P(TouchSizes, TracingCatchesAPointHalfACentimetreAway) {
    Play(openLevel + "4\nwait-until-scene Writing 1\nwait 2\n"
                     "tap playWholeAlphabetButton\nwait 1\ntap carousalButton\nwait 1\n");
    const GameObject* point = game.world().Find("Stroke0/Point0");
    const GameObject* pen = game.world().Find("player");
    ASSERT_TRUE(point && pen);
    const auto pointRect = ObjectScreenRect(*point);
    const auto tipRect = ObjectScreenRect(*pen);
    ASSERT_TRUE(pointRect && tipRect);
    const float reach = static_cast<float>(pointRect->w + tipRect->w) / 2;
    EXPECT_GE(reach, TouchSize::Pixels(0.5f)) << reach / Screen::PixelsPerCm() << " cm";
}

INSTANTIATE_TEST_SUITE_P(Devices, TouchSizes, ::testing::ValuesIn(devices), DeviceName);

} // namespace
