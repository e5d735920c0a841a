#include <gtest/gtest.h>

#include <string>

#include "core/ModuleHandler.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/store/Store.h"
#include "presentation/CarousalAnimation.h"
#include "presentation/SoundManager.h"
#include "writing/CharacterFillScript.h"
#include "writing/WritingGame.h"
#include "writing/WritingObjectHandler.h"
#include "writing/WritingTutorial.h"

namespace {

constexpr double frame = 1.0 / 60;

// When a clip of the group (or of that name) last started, or -1.
double Started(const std::string& nameOrGroup) {
    double last = -1;
    for (const SoundPlay& play : Audio::PlayLog())
        if (play.clip == nameOrGroup || play.group == nameOrGroup) last = play.time;
    return last;
}

const SkeletonAnimation& Avatar(WritingGame& game) {
    return *game.world().Find("avatar")->GetComponent<SkeletonAnimation>();
}

// The letter picked is on screen with its pen; its name is said 2.5 s later;
// the avatar, shown at once, points three frames after the letter came.
TEST(WritingLevel, APickedLetterIsSaidAfterAMomentAndTheAvatarPointsAtIt) {
    WritingGame game;
    game.Carousel().SetLetterPop(6);
    game.Wait(0.1);
    game.Script("tap carousalButton\n");
    const double shown = Time::time;
    Audio::ClearPlayLog();
    ASSERT_NE(game.Letter(), nullptr);
    EXPECT_EQ(game.Controller().CurrentCharacterIndex(), 6);
    EXPECT_NE(game.world().Find("player"), nullptr) << "the pen is out";
    EXPECT_TRUE(game.Tutorial().Enabled());
    EXPECT_EQ(game.world().Find("nextCharacterButton"), nullptr);

    game.Wait(2 * frame);
    EXPECT_EQ(Avatar(game).AnimationName(), "idle");
    game.Wait(frame);
    EXPECT_EQ(Avatar(game).AnimationName(), "pointing out");
    game.Wait(2.6);
    EXPECT_NEAR(Started("letter_g") - shown, 2.5, frame / 2);
}

// From the last point: at once the letter is said and the halo starts; 1 s
// later the praise and the celebration; 2.25 s after the point the clap, the
// next button, the dance and the counter; 1.2 s after that the avatar's burst.
TEST(WritingLevel, TheFinishedLetterIsCelebratedStepByStep) {
    WritingGame game;
    game.ChooseLetter(11); // L
    game.Wait(3);
    Audio::ClearPlayLog();
    game.TraceFrom(0);
    const double drawn = Started("WritingChimes"); // the last point's
    ASSERT_GT(drawn, 0);
    EXPECT_EQ(Started("letter_l"), drawn);
    EXPECT_FALSE(game.Tutorial().Enabled()) << "no hand over a finished letter";
    EXPECT_NE(game.world().Find("haloEffect"), nullptr);

    const ParticleSystem& burst =
        *game.world().Find("avatar/characterParticles")->GetComponent<ParticleSystem>();
    game.Script("wait-until-active nextCharacterButton 3\n");
    EXPECT_NEAR(Time::time - drawn, 2.25, 1.5 * frame);
    EXPECT_NEAR(Started("GoodJob") - drawn, 1, 1.5 * frame);
    EXPECT_NEAR(Started("Clap") - drawn, 2.25, 1.5 * frame);
    EXPECT_TRUE(SoundManager::Instance->particle->IsEmitting()) << "the celebration";
    EXPECT_EQ(Avatar(game).AnimationName(), "boy dance");
    EXPECT_EQ(game.store().GetInt("WriteCap", -1), 1) << "one letter more done";
    EXPECT_FALSE(burst.IsPlaying());
    game.Wait(1.25);
    EXPECT_TRUE(burst.IsPlaying());
}

// Pressing next before the celebration ends cuts it short: the avatar's
// burst never comes, and the following letter waits on the carousel.
TEST(WritingLevel, NextBeforeTheCelebrationEndsSkipsItsLastStep) {
    WritingGame game;
    game.ChooseLetter(0);
    game.TraceFrom(0);
    game.Script("wait-until-active nextCharacterButton 3\ntap nextCharacterButton\n");
    const ParticleSystem& burst =
        *game.world().Find("avatar/characterParticles")->GetComponent<ParticleSystem>();
    game.Wait(2);
    EXPECT_FALSE(burst.IsPlaying());
    EXPECT_EQ(game.Letter(), nullptr);
    EXPECT_EQ(game.world().Find("letterParent/letter"), nullptr) << "the copy is gone";
    EXPECT_EQ(game.world().Find("player"), nullptr);
    EXPECT_EQ(game.Carousel().AlphabetIndex(), 1u);
    EXPECT_NE(game.world().Find("numberView"), nullptr);
    EXPECT_NE(game.world().Find("avatar"), nullptr) << "the avatar stays by the carousel";
}

// The back button ends everything the letter it leaves still had to do, so
// none of it acts on the letter picked next: F's name, due 2.5 s after its
// pick, is not said over E; after the small z, whose next button stays
// hidden, the step on to the main menu does not take away the letter picked
// again.
TEST(WritingLevel, LeavingALetterEndsWhatItStillHadToDo) {
    {
        WritingGame game;
        game.ChooseLetter(5); // F
        game.Wait(0.4);
        game.Script("tap gamePlayBackButton\n");
        Audio::ClearPlayLog();
        game.ChooseLetter(4); // E
        game.Wait(3);
        EXPECT_EQ(Started("letter_f"), -1) << "F was said while E was traced";
        EXPECT_GT(Started("letter_e"), 0);
    }
    for (const int pickedAgain : {25, 24}) {
        SCOPED_TRACE("picked again: letter " + std::to_string(pickedAgain));
        WritingGame::Setup small;
        small.caseCode = 1;
        small.progress = 6;
        small.letterCounter = 25;
        WritingGame game(small);
        game.ChooseLetter(25);
        game.TraceFrom(0);
        game.Wait(2.5); // the small z is drawn: the step on is due 3 s later
        game.Script("expect-inactive nextCharacterButton\ntap gamePlayBackButton\n");
        game.ChooseLetter(pickedAgain);
        game.Wait(4);
        game.Script("expect-scene Writing\nexpect-active gamePlayView\n");
        ASSERT_FALSE(HasFailure());
        ASSERT_NE(game.Letter(), nullptr);
        EXPECT_EQ(game.Controller().CurrentCharacterIndex(), pickedAgain);
    }
}

// What finishing a letter stores, by mode, case, letter and the progress before.
struct Progress {
    const char* name;
    int mode, caseCode, letter, levelBefore, counterBefore;
    int levelAfter, counterAfter, trainIndex;
    bool belt;
};

class WritingProgress : public ::testing::TestWithParam<Progress> {};

TEST_P(WritingProgress, FinishingALetterStoresWhatTheModeAllows) {
    const Progress& p = GetParam();
    WritingGame::Setup setup;
    setup.mode = p.mode;
    setup.caseCode = p.caseCode;
    setup.progress = p.levelBefore;
    setup.letterCounter = p.counterBefore;
    WritingGame game(setup);
    const char* counterKey = p.caseCode == 1 ? "WriteSmall" : "WriteCap";
    const char* playedKey = p.caseCode == 1 ? "WriteSmallPlayed" : "WriteCapPlayed";
    game.ChooseLetter(p.letter);
    Audio::ClearPlayLog();
    game.TraceFrom(0);
    const double drawn = Started("WritingChimes"); // the last point's
    game.Wait(drawn + 2.3 - Time::time);

    EXPECT_EQ(game.store().GetInt("LevelList", -1), p.levelAfter);
    EXPECT_EQ(game.store().GetInt(counterKey, -1), p.counterAfter);
    EXPECT_EQ(game.store().GetFloat(playedKey, 0), 1) << "scores in every mode";
    EXPECT_EQ(ModuleHandler::TrainIndex(), p.trainIndex);
    EXPECT_EQ(ModuleHandler::ChangeBeltValue(), p.belt);

    const bool lastSmall = p.caseCode == 1 && p.letter == 25;
    if (lastSmall) {
        EXPECT_EQ(game.world().Find("nextCharacterButton"), nullptr) << "the child is taken on";
        game.Wait(drawn + 5.2 - Time::time);
        EXPECT_EQ(game.world().ActiveScene(), "Writing");
        game.Script("wait-until-scene NewUI 0.1\n"); // 3 s after the next button's time
        return;
    }
    ASSERT_NE(game.world().Find("nextCharacterButton"), nullptr);
    game.Wait(5);
    EXPECT_NE(game.world().Find("nextCharacterButton"), nullptr) << "it waits for the child";
    game.Script("tap nextCharacterButton\n");
    if (p.letter == 25) {
        game.Script("wait-until-scene NewUI 0.2\n");
        return;
    }
    game.Wait(0.2);
    EXPECT_NE(game.world().Find("numberView"), nullptr);
    EXPECT_EQ(game.Carousel().AlphabetIndex(), static_cast<unsigned>(p.letter + 1));
}

const Progress progress[] = {
    {"CapitalZOpensCapitalMemory", 2, 2, 25, 4, 25, 5, 26, 5, true},
    {"CapitalZAgainKeepsALaterLevel", 2, 2, 25, 6, 26, 6, 26, 5, false},
    {"SmallZOpensSmallMemory", 2, 1, 25, 6, 25, 7, 26, 7, true},
    {"SmallZWithSmallMemoryOpenKeepsIt", 2, 1, 25, 7, 26, 7, 26, 7, false},
    {"BeginnerSmallZStoresNoProgress", 1, 1, 25, 2, 0, 2, 0, 6, false},
    {"BeginnerMStoresNoProgress", 1, 2, 12, 0, 0, 0, 0, 4, false},
    {"ALetterBelowTheCounterCountsNoMore", 2, 2, 3, 4, 10, 4, 10, 4, false},
    {"TheNextLetterCounts", 2, 1, 10, 6, 10, 6, 11, 6, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, WritingProgress, ::testing::ValuesIn(progress),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
