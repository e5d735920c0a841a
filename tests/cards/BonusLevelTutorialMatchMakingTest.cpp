#include "cards/BonusLevelTutorialMatchMaking.h"

#include <gtest/gtest.h>

#include "cards/CardScript.h"
#include "cards/CardSetHandler.h"
#include "cards/ElementPosition.h"
#include "cards/MatchingBonusRoundManager.h"
#include "cards/MatchingGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"

namespace {

BonusLevelTutorialMatchMaking& Hint(MatchingGame& game) {
    return *game.Controller().tutorialMatching;
}
GameObject& Hand(MatchingGame& game) {
    return *Hint(game).hand;
}
// Seconds until the hand shows (or hides, with `shown` false).
double UntilHand(MatchingGame& game, bool shown, double limit = 30) {
    const double start = Time::time;
    while (Hand(game).ActiveSelf() != shown) {
        if (Time::time - start > limit) return -1;
        game.Frames(1);
    }
    return Time::time - start;
}
float FromHand(MatchingGame& game, const CardScript& card) {
    return Vector3::Distance(ElementPosition::Get(Hand(game)), card.Position());
}
std::string Point(float x, float y) {
    return std::to_string(x) + " " + std::to_string(y) + "\n";
}

// Without a touch the first hint comes firstTime seconds after the hint is
// switched on, on the first pair in card-place order: the visible swipe
// draws the string from card 0 to its twin with the cards' input blocked,
// then a hidden trip back at the other speed with input open, and again.
TEST(MatchingTutorial, WithoutATouchTheHandShowsTheFirstPairOverAndOver) {
    MatchingGame game;
    game.Frames(1); // the scene starts: the hint is switched on
    BonusLevelTutorialMatchMaking& hint = Hint(game);
    ASSERT_TRUE(hint.Enabled());
    EXPECT_NEAR(UntilHand(game, true), hint.firstTime, 1.5 / 60);
    EXPECT_TRUE(hint.tutorialActive);
    EXPECT_TRUE(game.InputBlocked());
    EXPECT_LT(FromHand(game, game.Card(0)), 0.05f) << "on card 0";
    EXPECT_TRUE(game.String().Enabled());

    const CardScript& twin = game.Card(game.TwinOf(0));
    const float distance = Vector3::Distance(game.Card(0).Position(), twin.Position());
    const double visible = UntilHand(game, false);
    EXPECT_NEAR(visible, distance / hint.HandSpeedVisible, 2.0 / 60);
    EXPECT_FALSE(hint.tutorialActive);
    EXPECT_FALSE(game.InputBlocked()) << "the child's chance";
    const double hidden = UntilHand(game, true);
    EXPECT_NEAR(hidden, distance / hint.HandSpeedInvisible, 2.0 / 60);
    EXPECT_TRUE(game.InputBlocked());
    game.Wait(visible / 2);
    EXPECT_NEAR(FromHand(game, twin), distance / 2, 0.2f) << "half way to the twin";
    EXPECT_NEAR(game.String().points[1].x, ElementPosition::Get(Hand(game)).x, 0.01f)
        << "the string follows the hand";
}

// A touch during the visible swipe changes nothing; a touch during the
// hidden trip ends the hint, and the next one comes whilePlaying seconds
// after the finger leaves the screen. It shows the next pair once the
// demonstrated one is cleared.
TEST(MatchingTutorial, ATouchOnTheHiddenTripEndsTheHintUntilTheChildIdlesAgain) {
    MatchingGame game;
    game.Frames(1);
    BonusLevelTutorialMatchMaking& hint = Hint(game);
    ASSERT_GT(UntilHand(game, true), 0);
    const float x = Screen::width / 2.0f, y = 20;
    game.Script("down-at " + Point(x, y) + "wait 0.3\nup\n");
    EXPECT_TRUE(Hand(game).ActiveSelf()) << "the swipe goes on";
    EXPECT_TRUE(game.InputBlocked());

    ASSERT_GT(UntilHand(game, false), 0);
    game.Wait(0.2);
    game.Script("down-at " + Point(x, y) + "wait 0.5\nup\n");
    EXPECT_FALSE(Hand(game).ActiveSelf());
    EXPECT_EQ(hint.firstPosition, Vector3());
    EXPECT_EQ(hint.lastPosition, Vector3());
    EXPECT_FALSE(game.InputBlocked());
    EXPECT_NEAR(UntilHand(game, true), hint.whilePlaying, 1.5 / 60);
    EXPECT_LT(FromHand(game, game.Card(0)), 0.05f);

    ASSERT_GT(UntilHand(game, false), 0);
    const int twin = game.TwinOf(0);
    game.Drag(0, twin);
    game.Wait(1);
    ASSERT_FALSE(game.Card(0).gameObject->ActiveSelf());
    ASSERT_GT(UntilHand(game, true, hint.whilePlaying + 1), 0);
    EXPECT_LT(FromHand(game, game.Card(1)), 0.05f) << "the next pair: card 1";
    EXPECT_EQ(hint.lastPosition, game.Card(game.TwinOf(1)).Position());
}

} // namespace
