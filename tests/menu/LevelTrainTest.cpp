/*
 * Runs the menu's level map in stepped time and checks where the train stops, how long it takes,
 * which box flashes and when the train is blocked. OpenMap taps through to the map; the train then
 * waits 2 s at 800 and rolls to the stop that belongs to the progress number. The tests step
 * frames through MenuRun until a condition holds and compare the seconds that took. Sounds are
 * consumed when checked, so a test clears SelectLevel before the part it is about. The last test
 * needs no menu and animates a single object.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/EventManager.h"
#include "core/GameSubscriptionStatus.h"
#include "core/ModuleHandler.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/store/Store.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "menu/MenuRun.h"
#include "menu/TrainAnimationScript.h"

namespace {

// 2 / 60 is 0.033 s, rounded up.
constexpr double frameTolerance = 0.04; // two frames

// Opens the level map of a mode (1 beginner, 2 advanced) from the mode choice.
void OpenMap(MenuRun& run, int mode) {
    const std::string button = mode == 2 ? "AdvancedButton" : "BeginnerButton";
    // ASSERT leaves only this helper, so after a failure the calling test still goes on.
    ASSERT_EQ(run.Run("wait-until-active " + button + " 9\ntap " + button + "\n"), 0)
        << run.errors();
}

TEST(LevelTrain, RollsInFrom800AndStopsAtTheBoxOfTheProgressNumber) {
    struct Case {
        int mode, progress;
        float stop;
        double travel;
        int flashed; // -1: none
    };
    // The advanced stops lie 320 apart, so progress 3 stops at 3 * -320 = -960, while 7 is held at
    // the last stop, -1920. Progress 8, with all eight levels done, goes back to box 0. The
    // beginner map stops at 0 and flashes no box in both of its cases.
    const Case cases[] = {{2, 0, 0, 2, 0}, {2, 3, -960, 4, 3}, {2, 7, -1920, 8, 7},
                          {2, 8, 0, 2, 0}, {1, 5, 0, 2, -1},   {1, 0, 0, 2, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + ", progress " + std::to_string(c.progress));
        MenuRun run(Gender::GIRL, c.progress);
        OpenMap(run, c.mode);
        EXPECT_EQ(run.TrainPosition(), 800);
        // Drops a sound left from opening the map, so that the check after the stop can only be
        // met by a new one.
        Audio::ConsumePlayed("SelectLevel");
        run.Frames(1 / 60.0);
        EXPECT_TRUE(run.TrainBlocked());

        const double pause = run.SecondsUntil([&] { return run.TrainPosition() != 800; }, 3);
        EXPECT_NEAR(pause, 2, frameTolerance);
        // The tolerance allows for rounding on the last moving frame; once the movement has ended,
        // the position must be exact.
        const double travel =
            run.SecondsUntil([&] { return std::fabs(run.TrainPosition() - c.stop) < 0.01f; }, 9);
        EXPECT_NEAR(travel, c.travel, frameTolerance);
        // The spot is already recorded at this point, although the block is lifted only by the
        // frames that follow.
        EXPECT_EQ(ModuleHandler::TrainSceneSpot(), c.stop);
        EXPECT_TRUE(run.TrainBlocked()) << "until the movement ends";

        run.Frames(0.05);
        EXPECT_FALSE(run.TrainBlocked());
        EXPECT_EQ(run.TrainPosition(), c.stop);
        EXPECT_TRUE(Audio::ConsumePlayed("SelectLevel"));
        EXPECT_EQ(run.FlashingBox(), c.flashed);
    }
}

// Each wagon of the advanced map shows its level's state: done (a star),
// open, or locked (a lock); and shows it again when the progress changes.
TEST(LevelTrain, TheWagonsShowWhichLevelsAreDoneOpenOrLocked) {
    MenuRun run(Gender::GIRL, 2);
    OpenMap(run, 2);
    const auto badges = [&run](int progress) {
        std::string script = "wait 0.05\n"; // the wagons take their look as they start
        // With progress 2, wagons 0 and 1 show the star, wagon 2 shows neither badge, and wagons 3
        // to 7 show the lock.
        for (int k = 0; k < 8; ++k) {
            const std::string wagon = "LevelButton" + std::to_string(k);
            script += (k < progress ? "expect-active " : "expect-inactive ") + wagon + "/done\n";
            script += (k > progress ? "expect-active " : "expect-inactive ") + wagon + "/lock\n";
        }
        return run.Run(script);
    };
    EXPECT_EQ(badges(2), 0) << run.errors();
    // Set before the event is raised, as that is when the wagons look at the number again.
    GameSubscriptionStatus::Shared().LevelList = 5;
    EventManager::RaiseOnProgressChanged();
    EXPECT_EQ(badges(5), 0) << run.errors();
}

// A progress number out of 0 to 8 is damage from outside. The menu start
// repairs it in the store, so the train, which reads the store, goes to the
// box the map shows open.
TEST(LevelTrain, ADamagedProgressNumberIsRepairedBeforeTheTrainReadsIt) {
    struct Case {
        int stored, repaired;
    };
    // Numbers below the range become 0 and those above it 8. Both lead to box 0, because 8 has no
    // box of its own.
    for (const Case c : {Case{-1, 0}, Case{-100, 0}, Case{99, 8}}) {
        SCOPED_TRACE("stored " + std::to_string(c.stored));
        MenuRun run(Gender::GIRL, c.stored);
        OpenMap(run, 2);
        EXPECT_EQ(run.game.store().GetInt("LevelList", -9), c.repaired);
        // The 2 s pause and the 2 s of travel to box 0, with 0.2 s to spare.
        run.Frames(4.2);
        EXPECT_EQ(run.TrainPosition(), 0);
        EXPECT_EQ(run.FlashingBox(), 0) << "the box of progress " << c.repaired;
    }
}

TEST(LevelTrain, TheLevelButtonsTakeNoPressWhileTheTrainMoves) {
    MenuRun run(Gender::GIRL, 0);
    OpenMap(run, 2);
    // 2.5 s is half a second into the travel, so the tap falls while the train is moving.
    EXPECT_EQ(run.Run("wait 2.5\n"
                      "tap LevelButton0\n"
                      "wait 0.2\n"
                      "expect-scene NewUI\n"),
              0)
        << run.errors();
    EXPECT_EQ(ModuleHandler::ReadingLevel(), 0) << "the button was not pressed";
}

TEST(LevelTrain, TheBackButtonStopsTheTrainWhereItIs) {
    MenuRun run(Gender::GIRL, 5);
    OpenMap(run, 2);
    // The stop for progress 5 is 5 * -320 = -1600. After 4 s the train has left 800 but is not
    // there yet, which the two bounds below confirm.
    EXPECT_EQ(run.Run("wait 4\n"
                      "tap mapBackButton\n"
                      "expect-active modulesSelectPanel\n"
                      "expect-inactive advancedlevelSelectPanel\n"),
              0)
        << run.errors();
    const float stopped = run.TrainPosition();
    EXPECT_LT(stopped, 800);
    EXPECT_GT(stopped, -1600);
    // Long enough for a train that had kept rolling to show a different position.
    run.Frames(3);
    EXPECT_EQ(run.TrainPosition(), stopped);
    EXPECT_EQ(run.FlashingBox(), -1);
}

TEST(LevelTrain, ABeltEarnedInTheLastGameIsAwardedBeforeTheTrainMoves) {
    MenuRun run(Gender::GIRL, 2);
    EXPECT_EQ(run.RunScript("menu_belt_award.txt"), 0) << run.errors();
    EXPECT_FALSE(ModuleHandler::ChangeBeltValue());
    EXPECT_EQ(run.CostumeTexture(), "art/avatars/girl/torso_orange.svg");
    EXPECT_EQ(run.TrainPosition(), 800) << "the train waits for the next button";
    EXPECT_FALSE(run.TrainBlocked());
    EXPECT_TRUE(run.Dimmed());

    EXPECT_EQ(run.Run("tap nextButton\nexpect-inactive nextButton\n"), 0) << run.errors();
    EXPECT_FALSE(run.Dimmed());
    const double start = run.SecondsUntil([&] { return run.TrainPosition() != 800; }, 4);
    EXPECT_NEAR(start, 1 + 2, frameTolerance) << "half a second twice, then the pause";
    // The run began with progress 2, but the train now goes to -960 and box 3, the stop of
    // progress 3.
    const double travel =
        run.SecondsUntil([&] { return std::fabs(run.TrainPosition() + 960) < 0.01f; }, 5);
    EXPECT_NEAR(travel, 4, frameTolerance);
    run.Frames(0.05);
    EXPECT_EQ(run.FlashingBox(), 3);
}

TEST(LevelTrain, TheReturnToTheCurrentLevelSlidesAt430UnitsASecond) {
    MenuRun run(Gender::GIRL, 3);
    OpenMap(run, 2);
    // The 2 s pause and the 4 s of travel for progress 3, with 0.2 s to spare.
    run.Frames(6.2);
    ASSERT_EQ(run.TrainPosition(), -960);

    // As if the child had dragged the train 860 units to the right.
    run.Menu().active.levelPanelTransform->anchoredPosition = {-100, 0};
    run.Menu().OnGetToTheCurrentLevel();
    EXPECT_TRUE(run.TrainBlocked());
    EXPECT_EQ(run.FlashingBox(), -1);
    // From -100 to -960 is 860 units, which takes 2 s.
    const double travel =
        run.SecondsUntil([&] { return std::fabs(run.TrainPosition() + 960) < 0.01f; }, 3);
    EXPECT_NEAR(travel, 860.0 / 430, frameTolerance);
    run.Frames(0.05);
    EXPECT_FALSE(run.TrainBlocked());
    EXPECT_EQ(run.FlashingBox(), 3);

    // Within 2 units of the stop: no movement, the sound and the flash at once.
    run.Menu().active.levelPanelTransform->anchoredPosition = {-958.5f, 0};
    // The train now stands 1.5 units from its stop. The sound of the slide before is dropped, so
    // that the next call has to play its own.
    Audio::ConsumePlayed("SelectLevel");
    run.Menu().OnGetToTheCurrentLevel();
    EXPECT_FALSE(run.TrainBlocked());
    EXPECT_TRUE(Audio::ConsumePlayed("SelectLevel"));
    EXPECT_EQ(run.FlashingBox(), 3);
    run.Frames(0.5);
    // The remaining 1.5 units are left as they are; the train does not jump to -960.
    EXPECT_EQ(run.TrainPosition(), -958.5f);
}

TEST(LevelTrain, TheChildDragsTheTrainWithinItsStopsAndItsButtonBringsItBack) {
    MenuRun run(Gender::GIRL, 2);
    OpenMap(run, 2);
    // Enough for the pause and the travel to 2 * -320 = -640.
    run.Frames(5.2);
    ASSERT_EQ(run.TrainPosition(), -640);

    // A long fling to the left, then one to the right: the train never
    // leaves the stretch between its first and its last stop.
    ASSERT_EQ(run.Run("drag-at 1100 400 100 400 0.2\nwait 2\n"), 0) << run.errors();
    EXPECT_NEAR(run.TrainPosition(), -1920, 1);
    // One drag covers 1100 pixels and the stretch is 1920 units long, so the drag is made twice.
    ASSERT_EQ(run.Run("drag-at 100 400 1200 400 0.2\ndrag-at 100 400 1200 400 0.2\nwait 2\n"), 0)
        << run.errors();
    EXPECT_NEAR(run.TrainPosition(), 0, 1);

    ASSERT_EQ(run.Run("tap currentLevelButton\n"), 0) << run.errors();
    // The train starts near 0 and has 640 units to go, which takes 640 / 430 = 1.49 s.
    const double travel =
        run.SecondsUntil([&] { return std::fabs(run.TrainPosition() + 640) < 0.01f; }, 3);
    EXPECT_NEAR(travel, 640.0 / 430, 0.05);
}

TEST(LevelTrain, TheTrainBreathesUpwardInPhasesOfThreeQuarterSeconds) {
    World world;
    GameObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* engine = world.CreateObject("engine", canvas);
    RectTransform::Of(*engine);
    engine->AddComponent<TrainAnimationScript>()->scaleFactor = 0.2f;
    // Each call goes on from the frame where the last one stopped. The totals are 45 frames (0.75
    // s, fully stretched to 1 + 0.2), 68 (about half way back), 90 (1.5 s, at rest) and 135
    // (stretched again).
    const auto scaleAfter = [&](int frames) {
        for (int i = 0; i < frames; ++i)
            world.Frame(1 / 60.f);
        return engine->transform.localScale;
    };
    const Vector3 stretched = scaleAfter(45);
    // Only the height changes; the width stays at 1.
    EXPECT_FLOAT_EQ(stretched.x, 1);
    EXPECT_FLOAT_EQ(stretched.y, 1.2f);
    const Vector3 halfway = scaleAfter(23);
    EXPECT_NEAR(halfway.y, 1.1f, 0.01f);
    EXPECT_NEAR(scaleAfter(22).y, 1, 1e-4) << "back at rest after 1.5 s";
    EXPECT_NEAR(scaleAfter(45).y, 1.2f, 1e-4) << "and again";
}

} // namespace
