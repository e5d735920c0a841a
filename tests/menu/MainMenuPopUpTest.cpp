/*
 * Checks the pop-up that refuses a locked level or announces that all levels are passed, together
 * with the flashing box markers its panel controls. The tests open it by playing the menu, either
 * with a script file or with commands written in place, and then watch its scale, the dimmed
 * screen behind it and the train. Closing the pop-up also sends the train to its current stop, so
 * sound, position and flash are checked along with the scale.
 */
#include <gtest/gtest.h>

#include "core/ModuleHandler.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "menu/MenuRun.h"
#include "menu/UIMainPopUpPanel.h"
#include "presentation/ButtonAnimation.h"

namespace {

// Reads the pop-up of the map that is open at the moment, so a map has to be open. The x scale
// stands for the whole size.
float PopUpScale(const MenuRun& run) {
    return run.Menu().active.popupImage->popUpImage->transform().localScale.x;
}

TEST(MainMenuPopUp, ARefusedLevelOpensThePopUpAndClosingItLeavesBothMapsUsable) {
    MenuRun run(Gender::GIRL, 3);
    EXPECT_EQ(run.RunScript("menu_refusal.txt"), 0) << run.errors();
}

TEST(MainMenuPopUp, TheRefusalScalesInAndOutAndBringsTheTrainBack) {
    MenuRun run(Gender::GIRL, 3);
    // Progress 3 leaves level 4 locked, so tapping it is refused. The 6.2 s cover the pause and
    // the travel of the train, during which the level buttons take no press.
    ASSERT_EQ(run.Run("wait-until-active AdvancedButton 9\n"
                      "tap AdvancedButton\n"
                      "wait 6.2\n"
                      "tap LevelButton4\n"),
              0)
        << run.errors();
    UIMainPopUpPanel& popup = *run.Menu().active.popupImage;
    GameObject* screen = run.game.world().Find("screen");
    EXPECT_TRUE(run.Dimmed());
    EXPECT_TRUE(screen->GetComponent<Image>()->raycastTarget) << "while it scales";
    run.Frames(popup.popUpTime);
    EXPECT_FLOAT_EQ(PopUpScale(run), 1);
    EXPECT_FALSE(screen->GetComponent<Image>()->raycastTarget) << "lowered once open";
    EXPECT_TRUE(popup.homeButton->gameObject->GetComponent<ButtonAnimation>()->Enabled());

    // Drops the sound of the first arrival, so that the next check hears only what HidePopUP
    // plays. It plays at once because the train already stands at its stop and has no way to go.
    Audio::ConsumePlayed("SelectLevel");
    popup.HidePopUP();
    EXPECT_TRUE(Audio::ConsumePlayed("SelectLevel")) << "the train is where it should stop";
    // Closing takes between 0.7 and 0.8 s, and the screen stays dimmed until the pop-up has shrunk
    // to nothing.
    run.Frames(0.7);
    EXPECT_GT(PopUpScale(run), 0);
    EXPECT_TRUE(run.Dimmed());
    run.Frames(0.1);
    EXPECT_FLOAT_EQ(PopUpScale(run), 0);
    EXPECT_FALSE(run.Dimmed());
}

TEST(MainMenuPopUp, AfterTheLastBeltAllLevelsArePassed) {
    MenuRun run(Gender::GIRL, 7);
    EXPECT_EQ(run.RunScript("menu_all_levels.txt"), 0) << run.errors();
    run.Frames(1);
    EXPECT_FLOAT_EQ(PopUpScale(run), 1);
    EXPECT_TRUE(run.Dimmed()) << "until the pop-up is closed";

    // Closing it brings the train to the box after the last level played,
    // the first one again.
    run.Frames(3);
    // Index 8 is one past the last box. It leads back to the first, so the train is expected at 0
    // with box 0 flashing.
    EXPECT_EQ(ModuleHandler::TrainIndex(), 8);
    ASSERT_EQ(run.Run("tap homeButton\nwait 1\n"), 0) << run.errors();
    EXPECT_FALSE(run.Dimmed());
    EXPECT_EQ(run.TrainPosition(), 0);
    EXPECT_EQ(run.FlashingBox(), 0);
}

TEST(MainMenuPopUp, BoxMarkersAreChosenModuloTheirNumber) {
    MenuRun run(Gender::GIRL, 0);
    run.Frames(0.1);
    UIMainPopUpPanel& popup = *run.Menu().advanced.popupImage;
    ASSERT_EQ(popup.trainBoxFlashAnimation.size(), 8u);
    // With eight markers, 9 means marker 1, and the 12 used below means marker 4, so it switches
    // off what 4 switched on.
    popup.TrainBoxsetter(9, true);
    popup.TrainBoxsetter(4, true);
    EXPECT_TRUE(popup.trainBoxFlashAnimation[1]->gameObject->ActiveSelf());
    EXPECT_TRUE(popup.trainBoxFlashAnimation[4]->gameObject->ActiveSelf());
    popup.TrainBoxsetter(12, false);
    EXPECT_FALSE(popup.trainBoxFlashAnimation[4]->gameObject->ActiveSelf());
    // The remainder of a negative number is not positive in C++, so 8 has to be added back: -1
    // gives 7, and -10 leaves -2, which gives 6.
    popup.TrainBoxsetter(-1, true);
    popup.TrainBoxsetter(-10, true);
    EXPECT_TRUE(popup.trainBoxFlashAnimation[7]->gameObject->ActiveSelf()) << "never before 0";
    EXPECT_TRUE(popup.trainBoxFlashAnimation[6]->gameObject->ActiveSelf());
    popup.StopAllFlashAnimation();
    EXPECT_FALSE(popup.trainBoxFlashAnimation[1]->gameObject->ActiveSelf());
}

} // namespace
