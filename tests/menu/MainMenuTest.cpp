/*
 * Runs the whole game from a prepared store and checks what the main menu shows, stores and plays.
 * Each test builds a MenuRun from a gender and a progress number, moves it on with script commands
 * or counted frames, then reads the result. The results come from objects shared by the process,
 * such as GameSubscriptionStatus::Shared(), Camera::main and the audio play log, so they are read
 * while the run that filled them is still alive.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/GameSubscriptionStatus.h"
#include "core/UIDataManager.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ColorGrading.h"
#include "engine/render/Material.h"
#include "engine/render/PaintQueue.h"
#include "engine/store/Store.h"
#include "menu/MenuRun.h"
#include "presentation/SoundManager.h"

namespace {

TEST(MainMenu, AFirstRunPlaysTheIntroAndTheAvatarChoice) {
    MenuRun run(Gender::NONE, 0);
    EXPECT_EQ(run.RunScript("menu_first_run.txt"), 0) << run.errors();
    EXPECT_EQ(GameSubscriptionStatus::Shared().gender, Gender::GIRL);
}

// The first picture of a run waits only for the pictures it shows: those
// of the hidden panels are painted once it has been drawn.
TEST(MainMenu, TheFirstPictureWaitsOnlyForThePicturesItShows) {
    MenuRun run(Gender::NONE, 0);
    EXPECT_GT(PaintQueue::HeldCount(), 20);
    run.Frames(1.0 / 60);
    EXPECT_GT(PaintQueue::HeldCount(), 20) << "held until the first picture is drawn";
    // The release comes in one go: the count falls from above 20 to 0 within this second frame and
    // does not shrink over several.
    run.Frames(1.0 / 60);
    EXPECT_EQ(PaintQueue::HeldCount(), 0);
}

// A child who touches the screen during the intro chooses at once.
TEST(MainMenu, ATouchDuringTheIntroEndsItAtOnce) {
    {
        // The block ends the first run before the second is built, since both work through the
        // same static objects, such as Camera::main.
        MenuRun run(Gender::NONE, 0);
        EXPECT_EQ(run.RunScript("menu_skip_intro_first.txt"), 0) << run.errors();
    }
    MenuRun run(Gender::BOY, 0);
    EXPECT_EQ(run.RunScript("menu_skip_intro_second.txt"), 0) << run.errors();
    // The intro keeps the grading off, so cutting it short has to switch it back on just as the
    // full intro does at its end.
    EXPECT_TRUE(Camera::main->gameObject->GetComponent<ColorGrading>()->Enabled());
}

TEST(MainMenu, TheColourGradingIsOffDuringTheIntro) {
    MenuRun run(Gender::NONE, 0);
    const ColorGrading* grading = Camera::main->gameObject->GetComponent<ColorGrading>();
    // The checks fall after 6, 354 and 366 frames, which is 0.1 s, 5.9 s and 6.1 s, so they close
    // in on the switch at 6 s from both sides.
    run.Frames(0.1);
    EXPECT_FALSE(grading->Enabled());
    run.Frames(5.8);
    EXPECT_FALSE(grading->Enabled());
    run.Frames(0.2);
    EXPECT_TRUE(grading->Enabled()) << "back on with the avatar choice at 6 s";
}

TEST(MainMenu, ASecondRunGoesFromTheIntroToTheModeChoice) {
    // A stored gender is what makes this a second run: with NONE and 0 the store would stay empty
    // and the avatar choice would come first.
    MenuRun run(Gender::BOY, 0);
    EXPECT_EQ(run.RunScript("menu_second_run.txt"), 0) << run.errors();
}

TEST(MainMenu, BackFromAGameInAdvancedModeTheAdvancedMapOpensAtOnce) {
    MenuRun run(Gender::GIRL, 4);
    EXPECT_EQ(run.RunScript("menu_return_advanced.txt"), 0) << run.errors();
    // The store facade of the first entry lived on, with the level played.
    EXPECT_EQ(UIDataManager::Instance->currentLevel, LevelsList::SmallMatching);
    // 0.05 s is three frames. The position is compared exactly, so the train must still stand at
    // its starting point of 800 with its touches blocked.
    run.Frames(0.05);
    EXPECT_TRUE(run.TrainBlocked()) << "the train rolls in again";
    EXPECT_EQ(run.TrainPosition(), 800);
}

TEST(MainMenu, TheMenuAvatarWearsTheBeltOfTheLastLevelCompleted) {
    struct Case {
        Gender gender;
        int progress;
        const char* costume;
    };
    // The costume material lives for the run, so each case starts from the
    // costume the one before left.
    const Case cases[] = {{Gender::GIRL, 3, "art/avatars/girl/torso_orange.svg"},
                          {Gender::GIRL, 0, "art/avatars/girl/torso_default.svg"},
                          {Gender::BOY, 3, "art/avatars/boy/torso_orange.svg"},
                          {Gender::BOY, 8, "art/avatars/boy/torso_blackg.svg"}};
    for (const Case& c : cases) {
        // The second case shows why the order matters: the first leaves torso_orange on the
        // material, so progress 0 must put torso_default back and not just leave the material
        // alone.
        MenuRun run(c.gender, c.progress);
        run.Frames(0.1);
        EXPECT_EQ(run.CostumeTexture(), c.costume) << "progress " << c.progress;
        GameObject* figure = c.gender == Gender::GIRL ? run.Menu().GirlA : run.Menu().BoyA;
        EXPECT_TRUE(figure->ActiveSelf());
        // CostumeTexture reads the material through the menu's TextureChange, while this reads the
        // one the figure is drawn with. Both have to name the same picture, or the change would
        // not be seen on screen.
        EXPECT_EQ(figure->GetComponent<SkeletonGraphic>()->material->mainTexture->Name(),
                  c.costume);
    }
}

TEST(MainMenu, TheLoginReplyKeepsTheUserIdentifier) {
    MenuRun run(Gender::GIRL, 0);
    run.Frames(0.1);
    // The method is called directly in place of a reply, as the run's leaderboard is off. The
    // identifier must reach both the record in memory and the store.
    run.Menu().SetUserId("u-42");
    EXPECT_EQ(GameSubscriptionStatus::Shared().userId, "u-42");
    EXPECT_EQ(Store::Shared().GetString("UserIdString"), "u-42");
}

TEST(MainMenu, TheBeltDisplayTakesThePlaceOfTheMapAndGivesItBack) {
    MenuRun run(Gender::GIRL, 3);
    // With progress 3 the marker belongs on LevelButton3, so the last line checks that the map
    // comes back with its marker and not as a bare panel.
    EXPECT_EQ(run.Run("wait-until-active AdvancedButton 9\n"
                      "tap AdvancedButton\n"
                      "wait 6.2\n"
                      "tap beltButton\n"
                      "expect-active advancedbeltDisplayPanel\n"
                      "expect-inactive advancedlevelSelectPanel\n"
                      "wait 0.3\n"
                      "tap beltBackButton\n"
                      "expect-inactive advancedbeltDisplayPanel\n"
                      "expect-active advancedlevelSelectPanel\n"
                      "expect-active LevelButton3/boxMarker\n"),
              0)
        << run.errors();
}

// The music's level, in dB under the volume its track asked for.
double HeldDownDb(const AudioSource& music) {
    // A ratio of 1 gives 0 dB and a ratio of about 0.316 gives -10 dB, so music asked for at 0.45
    // then sounds at about 0.142. The volume must be above zero.
    return 20 * std::log10(music.Level() / music.Volume());
}

TEST(MainMenu, TheMenuMusicPlaysUnderTheVoicesAndStepsBackWhileTheySpeak) {
    MenuRun run(Gender::NONE, 0);
    const SoundManager& sound = *SoundManager::Instance;
    const AudioSource& music = *sound.backgroundAudio;
    // The avatar choice: its prompt and the menu music start together.
    ASSERT_GT(run.SecondsUntil([&] { return music.IsPlaying(); }, 8), 0);
    const std::vector<SoundPlay>& plays = Audio::PlayLog();
    const auto prompt = std::find_if(plays.begin(), plays.end(), [](const SoundPlay& play) {
        return play.group == "SelectAvatar";
    });
    ASSERT_NE(prompt, plays.end());
    // Equal times mean that both began in the same frame. The log is read before any further frame
    // runs, so its last entry is still the music.
    EXPECT_EQ(prompt->time, plays.back().time);
    EXPECT_EQ(plays.back().group, "MainMenu");
    EXPECT_FLOAT_EQ(music.Volume(), 0.45f) << "well under the voices' full volume";
    EXPECT_NEAR(HeldDownDb(music), -10, 0.01) << "and 10 dB further down under the prompt";

    // The bound of 0.5 rejects the -1 of a timeout and also a prompt that was cut off almost at
    // once.
    ASSERT_GT(run.SecondsUntil([&] { return !sound.audioSource->IsPlaying(); }, 3), 0.5);
    // The return is gradual: about half of the 10 dB is back 0.2 s after the voice ends, and all
    // of it by 0.45 s.
    run.Frames(0.2);
    EXPECT_NEAR(HeldDownDb(music), -5, 1) << "coming back";
    run.Frames(0.25);
    EXPECT_FLOAT_EQ(music.Level(), 0.45f);
}

} // namespace
