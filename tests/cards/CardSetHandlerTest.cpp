/*
 * Plays whole matching games through scripted touches and checks what a drag leads to: the string
 * pulled back, a pair that vanishes, or the end of a set. Timing is counted in frames, 60 to the
 * second, from the release that ends the drag, so a frame added between two checks shifts the
 * later ones in that test. Reading the sound log also empties it, so a bare Sounds() call marks
 * where listening starts. The score is a running count that rises by about 1000 a second; a
 * penalty raises it and a reward lowers it.
 */
#include "cards/CardSetHandler.h"

#include <gtest/gtest.h>

#include "cards/BonusLevelTutorialMatchMaking.h"
#include "cards/CardScript.h"
#include "cards/MatchingBonusRoundManager.h"
#include "cards/MatchingGame.h"
#include "cards/StringScript.h"
#include "core/ScoreManager.h"
#include "engine/anim/SkeletonView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Image.h"
#include "presentation/AnimationControl.h"
#include "presentation/CharacterAnimationHandler.h"
#include "presentation/SoundManager.h"

namespace {

using Sounds = std::vector<std::string>;

std::string AvatarPlays(MatchingGame& game) {
    return game.Controller().characterAnimation->characterAnimation->AnimationName();
}
// The enum value is the index into the animation table, so the expected name comes from the table
// and not from a literal.
std::string Named(CharacterAnimationPosition kind) {
    return CharacterAnimationHandler::AnimationTableFor(Gender::NONE, 1)[static_cast<int>(kind)];
}
float Score() {
    return ScoreManager::instance->GetScore();
}
// The exact test against 1 also rejects a card that is active but still growing, shrinking or
// hidden at scale 0.
bool AllShown(MatchingGame& game) {
    for (CardScript* card : game.Handler().cards)
        if (!card->gameObject->ActiveSelf() || card->transform().localScale.x != 1) return false;
    return true;
}
// Another card of side 2 than the twin of card 0.
int WrongFor0(MatchingGame& game) {
    // With the twin at 4 this gives 5; with the twin at 5, 6 or 7 it gives 4, so the result can
    // never be the twin.
    return game.TwinOf(0) == 4 ? 5 : 4;
}

// Releases that make no pair: two frames after the release the string's
// free end starts to slide back, reaching the card 0.25 s later, and the
// string goes; nothing is chosen any more. Only a wrong letter is judged: a
// penalty, and the disappointment 1 s after the drop.
TEST(CardSetHandler, AReleaseAwayFromTheTwinPullsTheStringBack) {
    struct Case {
        const char* where;
        bool judged;
    };
    for (const Case c :
         {Case{"nothing", false}, Case{"its own card", false}, Case{"a wrong letter", true}}) {
        SCOPED_TRACE(c.where);
        MatchingGame game;
        game.WaitForPlay();
        game.Sounds();
        const std::string where = c.where;
        if (where == "nothing")
            game.DragTo(0, Screen::width / 2.0f, Screen::height / 2.0f);
        else if (where == "its own card")
            game.DragWithin(0);
        else
            game.Drag(0, WrongFor0(game));
        // The drag itself adds about 300 points, so the score must land between the penalty and
        // the penalty plus 400.
        const float penalty = c.judged ? ScoreManager::instance->timePenalty : 0;
        EXPECT_GT(Score(), penalty) << "the clock started at the first choice";
        EXPECT_LT(Score(), penalty + 400) << "no reward, and a penalty only when judged";
        LineRenderer& string = game.String();
        ASSERT_TRUE(string.Enabled()) << "the string is out";
        // Copies are taken before any frame runs, because the slide moves points[1] and the full
        // length is needed later.
        const Vector3 start = string.points[0], end = string.points[1];
        // Only a judged drop blocks input, and it does so at once; the other two releases leave
        // the child free to drag again.
        EXPECT_EQ(game.InputBlocked(), c.judged);

        game.Frames(9); // the slide's 8th frame of 15
        // After 8 of 15 equal steps, 7/15 of the length is left: a string 3 units long would now
        // measure 1.4.
        EXPECT_NEAR(Vector3::Distance(string.points[1], start),
                    Vector3::Distance(end, start) * 7 / 15, 0.05f);
        // A wrong letter keeps its first card chosen until the disappointment; the other releases
        // drop the choice without waiting.
        EXPECT_EQ(game.Handler().firstCard, c.judged ? &game.Card(0) : nullptr);
        // This is frame 16 after the release, the slide's 15th: the free end has arrived, and the
        // string goes one frame later.
        game.Frames(7);
        EXPECT_TRUE(string.Enabled());
        game.Frames(1);
        EXPECT_FALSE(string.Enabled());
        EXPECT_FALSE(game.Handler().lineRendarerScript->particle->IsEmitting());

        const Sounds heard = game.Sounds();
        ASSERT_FALSE(heard.empty());
        EXPECT_EQ(heard.front(), "AlphabetSound") << "the card's letter";
        // A wrong drop also sounds the letter of the card it lands on, hence two; a release on the
        // card itself does not repeat its letter.
        EXPECT_EQ(std::count(heard.begin(), heard.end(), "AlphabetSound"), c.judged ? 2 : 1);
        if (c.judged) {
            // 17 frames have passed, so 42 more lead to frame 59, the last one before the
            // disappointment at frame 60.
            game.Frames(60 - 17 - 1);
            EXPECT_TRUE(game.InputBlocked());
            EXPECT_TRUE(game.Sounds().empty());
            game.Frames(1);
            EXPECT_EQ(game.Sounds(), Sounds{"Disappointment"});
            EXPECT_EQ(AvatarPlays(game), Named(CharacterAnimationPosition::Disappointment));
        }
        EXPECT_FALSE(game.InputBlocked());
        EXPECT_EQ(game.Handler().firstCard, nullptr);
        EXPECT_TRUE(AllShown(game)) << "every card stays where it was";
        EXPECT_TRUE(ScoreManager::instance->countingScore);
    }
}

TEST(CardSetHandler, ATwinMakesAPairThatVanishesWithPraise) {
    MatchingGame game;
    game.WaitForPlay();
    const int twin = game.TwinOf(0);
    CardScript& first = game.Card(0);
    CardScript& second = game.Card(twin);
    game.Sounds();
    game.Drag(0, twin);
    // The drag's 0.3 s count for about 300 points, so a total below zero shows that the reward was
    // given at the drop.
    EXPECT_LT(Score(), 0) << "the reward outweighs the 0.3 s of the drag";
    EXPECT_EQ(game.Sounds(), (Sounds{"AlphabetSound", "AlphabetSound"}));
    EXPECT_EQ(first.letterIndex, second.letterIndex);
    EXPECT_TRUE(game.InputBlocked());

    // The string dissolves over 0.5 s from two frames on.
    LineRenderer& string = game.String();
    game.Frames(2 + 15);
    EXPECT_NEAR(string.startWidth, StringScript::width / 2, 0.03f) << "half way, eased";
    EXPECT_EQ(string.startWidth, string.endWidth);
    EXPECT_NE(first.cardImage->color, Color(1, 1, 1, 1)) << "flickering";
    // Frame 32 after the drop: two frames of delay and the 30 of the dissolve.
    game.Frames(15);
    EXPECT_FALSE(string.Enabled());

    // The pair shrinks for CardHideTime (0.8 s, 48 frames), then goes.
    game.Frames(10);
    EXPECT_LT(first.transform().localScale.x, 0.6f) << "shrinking";
    EXPECT_LT(second.transform().localScale.x, 0.6f);
    // 17 + 15 + 10 + 5 makes 47 frames, the last on which the pair is still active and input
    // blocked.
    game.Frames(5);
    EXPECT_TRUE(first.gameObject->ActiveSelf());
    EXPECT_TRUE(game.Sounds().empty());
    EXPECT_TRUE(game.InputBlocked());
    game.Frames(1);
    EXPECT_FALSE(first.gameObject->ActiveSelf());
    EXPECT_FALSE(second.gameObject->ActiveSelf());
    EXPECT_EQ(game.Sounds(), (Sounds{"GoodJob", "Clap"}));
    EXPECT_EQ(AvatarPlays(game), Named(CharacterAnimationPosition::Clapping));
    EXPECT_FALSE(game.InputBlocked());
    EXPECT_EQ(game.Handler().firstCard, nullptr);
    EXPECT_EQ(game.Handler().secondCard, nullptr);
}

TEST(CardSetHandler, TheLastPairCelebratesAndHidesEveryPlaceForTheNextDeal) {
    MatchingGame game;
    game.WaitForPlay();
    for (int i = 0; i < 3; ++i) {
        game.Drag(i, game.TwinOf(i));
        // One second outlasts the 0.8 s in which a vanishing pair blocks input, so the next drag
        // is accepted.
        game.Wait(1);
    }
    EXPECT_TRUE(game.world().Find("matchingBackButton"));
    EXPECT_FALSE(game.world().Find("nextButton"));
    game.Drag(3, game.TwinOf(3));
    // Drops the letters sounded by the drag, leaving only what is heard when the pair vanishes.
    game.Sounds();
    game.Frames(48);

    EXPECT_EQ(game.Sounds(), (Sounds{"GoodJob", "Clap", "Win", "Clap"}));
    EXPECT_TRUE(SoundManager::Instance->particle->IsEmitting()) << "the celebration";
    EXPECT_EQ(AvatarPlays(game), Named(CharacterAnimationPosition::Dance));
    EXPECT_TRUE(game.world().Find("nextButton"));
    EXPECT_FALSE(game.world().Find("matchingBackButton"));
    EXPECT_FALSE(game.Controller().tutorialMatching->Enabled());
    for (CardScript* card : game.Handler().cards) {
        // Cards cleared earlier were inactive; now they are active again and hidden by scale 0
        // alone, with the flicker's colour reset to white.
        EXPECT_TRUE(card->gameObject->ActiveSelf());
        EXPECT_EQ(card->transform().localScale.x, 0);
        EXPECT_EQ(card->cardImage->color, Color(1, 1, 1, 1));
    }
}

// The first choice of a level starts the clock; the sets after it do not
// start it again.
TEST(CardSetHandler, TheScoreClockStartsAtTheFirstChoiceOnly) {
    MatchingGame game;
    // Time spent before any choice must not count, so the score is still exactly 0.
    game.Wait(4);
    EXPECT_FALSE(ScoreManager::instance->countingScore);
    EXPECT_EQ(Score(), 0);
    game.DragTo(1, Screen::width / 2.0f, Screen::height / 2.0f);
    EXPECT_TRUE(ScoreManager::instance->countingScore);
    // One frame less than the drag's 0.3 s is 0.2833 s, or about 283 points.
    EXPECT_NEAR(Score(), 1000 * (0.3f - 1.0f / 60), 40) << "from the drag's start";
    // Lets the pull-back finish, which takes 17 frames or about 0.28 s, before the set is cleared.
    game.Wait(0.5);
    game.ClearSet();
    const float beforeNext = Score();
    game.Script("tap nextButton\n");
    game.WaitForPlay();
    game.DragTo(0, Screen::width / 2.0f, Screen::height / 2.0f);
    // The drag alone would add only about 300 points, so a gain over 2000 needs the time of the
    // deal to be counted too.
    EXPECT_GT(Score(), beforeNext + 2000) << "it counts on through the next deal";
}

// A new drag soon after a release keeps its string: the old one's pull-back
// does not take it away.
TEST(CardSetHandler, ANewDragRightAfterAReleaseKeepsItsString) {
    MatchingGame game;
    game.WaitForPlay();
    game.DragTo(0, Screen::width / 2.0f, Screen::height / 2.0f);
    // Six frames after the release the old string is still sliding back, so the new drag begins in
    // the middle of it.
    game.Wait(0.1);
    float x = 0, y = 0;
    MatchingGame::CentreOf(*game.Card(1).gameObject, x, y);
    const auto at = [](float px, float py) {
        return std::to_string(px) + " " + std::to_string(py) + "\n";
    };
    // The 0.5 s hold outlasts the rest of the old pull-back, and the last move then shows that the
    // string still follows.
    game.Script("down-at " + at(x, y) + "move-at " + at(x + 40, y) + "move-at " + at(x + 80, y) +
                "wait 0.5\nmove-at " + at(x + 120, y));
    EXPECT_TRUE(game.String().Enabled());
    EXPECT_EQ(game.Handler().firstCard, &game.Card(1));
    // The finger ends 120 pixels right of the card's centre, converted to world units to compare
    // with the string's end.
    EXPECT_NEAR(game.String().points[1].x,
                game.Card(1).Position().x + 120 * Camera::main->UnitsPerPixel(), 0.05f)
        << "it follows the finger";
    // The finger is lifted only after the checks, since a release starts a pull-back of its own.
    game.Script("up\n");
}

} // namespace
