/*
 * Checks how the letter carousel and the play view hand over to each other. Each test opens the
 * scene with a chosen mode and progress, and those that need a finished letter bring it about with
 * FinishLetter. From there they follow the halo and the next button back to the carousel, or to
 * the main menu after the last letter. Letters are counted from 0, so 2 is C and 25 is Z.
 */
#include "reading/ReadingGamePlayView.h"

#include <gtest/gtest.h>

#include "core/Constants.h"
#include "core/EventManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "presentation/CarousalAnimation.h"
#include "reading/ReadingAlphabetLevelManager.h"
#include "reading/ReadingGame.h"
#include "reading/UIManger.h"

namespace {

bool Shown(ReadingGame& game, const std::string& name) {
    return game.world().Find(name) != nullptr;
}

// Plays `letter` to its end: its three target letters cut.
void FinishLetter(ReadingGame& game, int letter) {
    game.ChooseLetter(letter);
    game.WaitForPlay();
    GameObject* target = game.world().CreateObject("Main");
    for (int i = 0; i < 3; ++i)
        EventManager::CallOnPlayerCollide(target);
}

TEST(ReadingViews, TheArrowsTurnOnlyAsFarAsTheLettersDone) {
    {
        ReadingGame::Setup advanced;
        advanced.letterCounter = 3; // A, B and C done: the carousel rests on D
        ReadingGame game(advanced);
        game.Wait(0.2);
        EXPECT_EQ(game.Carousel().AlphabetIndex(), 3u);
        EXPECT_FALSE(Shown(game, "rightButton")) << "D is not done yet";
        EXPECT_TRUE(Shown(game, "leftButton"));
        // The 0.6 s wait lets the turn finish before the index and the arrows are read. Going from
        // D (3) to C (2) puts a letter below the counter of 3 in front, which brings the right
        // arrow back.
        game.Script("tap leftButton\nwait 0.6\n");
        EXPECT_EQ(game.Carousel().AlphabetIndex(), 2u);
        EXPECT_TRUE(Shown(game, "rightButton")) << "C is done";
    }
    {
        ReadingGame::Setup beginner;
        beginner.mode = 1;
        ReadingGame game(beginner);
        game.Wait(0.2);
        EXPECT_EQ(game.Carousel().AlphabetIndex(), 0u);
        EXPECT_FALSE(Shown(game, "leftButton")) << "nothing before A";
        EXPECT_TRUE(Shown(game, "rightButton"));
        game.Script("tap rightButton\nwait 0.6\ntap rightButton\nwait 0.6\n");
        EXPECT_EQ(game.Carousel().AlphabetIndex(), 2u);
        EXPECT_TRUE(Shown(game, "rightButton")) << "always there for beginners";
        EXPECT_TRUE(Shown(game, "leftButton"));
    }
}

TEST(ReadingViews, TheFinishedLetterGrowsInItsHaloAndNextBringsTheFollowingLetter) {
    ReadingGame game;
    FinishLetter(game, 2);
    const ReadingGamePlayView& view = *UIManger::instance->onPlayView;
    game.Wait(1.5);
    ASSERT_TRUE(Shown(game, "haloEfffect")) << "1.5 s after the completing cut";
    // The finished letter, painted again for its larger size in the halo.
    const Sprite& halo = *view.haloLetter->sprite;
    const Sprite& falling = *game.Manager().characterAlphabetSprite;
    // Drops everything from the last space of the texture name, so two paintings of one letter at
    // different sizes compare equal. A name without a space is kept whole, since rfind then
    // returns npos.
    const auto letterOf = [](const Sprite& s) {
        return s.texture->Name().substr(0, s.texture->Name().rfind(' '));
    };
    EXPECT_EQ(letterOf(halo), letterOf(falling));
    EXPECT_GT(halo.texture->Height(), falling.texture->Height() * 3 / 2);
    // More pixels but the same size in world units, within 3 %: the larger painting adds
    // sharpness, while the growth itself comes from the transform's scale.
    EXPECT_NEAR(halo.SizeInUnits().y, falling.SizeInUnits().y, 0.03f * falling.SizeInUnits().y);
    game.Wait(0.5);
    // Now 2.0 s after the completing cut the halo is half grown; 0.55 s later it must be at
    // exactly 1. The waits add up, so changing one shifts every later check.
    EXPECT_NEAR(view.haloEfffect->transform().localScale.x, 0.5f, 0.03f);
    game.Wait(0.55);
    EXPECT_EQ(view.haloEfffect->transform().localScale.x, 1);
    EXPECT_EQ(view.animator->CurrentState(), Constants::haloLetterAnimation);
    EXPECT_FALSE(Shown(game, "nextButton"));

    game.Script("wait-until-active nextButton 1.6\n"
                "tap nextButton\n"
                "expect-active readingView\n"
                "expect-inactive onPlayView\n"
                "expect-inactive haloEfffect\n"
                "wait 0.1\n"
                "expect-sound SelectLetter\n");
    EXPECT_EQ(game.Carousel().AlphabetIndex(), 3u) << "D follows C";
    game.Script("tap carousalButton\nexpect-active onPlayView\n");
    // The index moves with the tap on the carousel, which picks the letter in front; Next alone
    // has only turned the carousel to D.
    EXPECT_EQ(game.Manager().characterIndex, 3);
}

// The arrows always belong to the letter in front, also when the next
// button brings the following letter forward.
TEST(ReadingViews, AfterNextTheArrowsBelongToTheFollowingLetter) {
    struct Case {
        int mode, letterCounter, picked;
    };
    const Case cases[] = {
        {2, 3, 1}, // B done again, C in front: D is open
        {1, 0, 0}, // beginners may always turn forward
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + ", letter " + std::to_string(c.picked));
        ReadingGame::Setup setup;
        setup.mode = c.mode;
        setup.letterCounter = c.letterCounter;
        ReadingGame game(setup);
        FinishLetter(game, c.picked);
        game.Script("wait-until-active nextButton 4.5\ntap nextButton\nwait 0.1\n");
        // Picking B (1) must end on C (2), which is below the counter of 3, so the right arrow
        // stays. Picking A (0) ends on B (1), where the left arrow has a letter to go back to.
        ASSERT_EQ(game.Carousel().AlphabetIndex(), static_cast<unsigned>(c.picked + 1));
        EXPECT_TRUE(Shown(game, "leftButton"));
        EXPECT_TRUE(Shown(game, "rightButton"));
    }
}

TEST(ReadingViews, AfterZTheNextButtonLeadsToTheMainMenu) {
    ReadingGame::Setup beginner;
    beginner.mode = 1;
    ReadingGame game(beginner);
    FinishLetter(game, 25);
    game.Script("wait-until-active nextButton 4.5\n"
                "tap nextButton\n"
                "wait-until-scene NewUI 0.1\n");
}

TEST(ReadingViews, AnArmedNextButtonFirstPutsTheHaloAwayThenAdvancesAfterAFade) {
    ReadingGame game;
    FinishLetter(game, 4);
    game.Script("wait-until-active nextButton 4.5\n");
    ReadingGamePlayView& view = *UIManger::instance->onPlayView;
    // This call arms the button: the tap that follows hides the button and the halo but leaves the
    // play view up, where an unarmed tap would go straight to the carousel.
    view.BeltColorChangeFunction(1);
    game.Script("tap nextButton\n"
                "expect-inactive nextButton\n"
                "expect-inactive haloEfffect\n"
                "expect-active onPlayView\n");
    // Called directly to start the delayed advance. The play view must still be up after 4.6 s and
    // gone by 5.8 s, with the carousel moved from letter 4 to 5.
    view.NextButtoAutoClick();
    game.Script("wait 4.6\n"
                "expect-active onPlayView\n"
                "wait 1.2\n"
                "expect-active readingView\n"
                "expect-inactive onPlayView\n");
    EXPECT_EQ(game.Carousel().AlphabetIndex(), 5u);
}

} // namespace
