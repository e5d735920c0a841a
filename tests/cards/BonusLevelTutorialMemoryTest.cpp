#include "cards/BonusLevelTutorialMemory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "cards/CardScript.h"
#include "cards/CardSetHandler.h"
#include "cards/MatchingBonusRoundManager.h"
#include "cards/MatchingGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using Sounds = std::vector<std::string>;

BonusLevelTutorialMemory& Hint(MatchingGame& game) {
    return *game.Controller().tutorialMemory;
}
bool HandShown(MatchingGame& game) {
    return Hint(game).hand->gameObject->ActiveSelf();
}
bool HandVisible(MatchingGame& game) {
    return HandShown(game) && Hint(game).hand->color.a > 0;
}
bool FaceDownFlat(const CardScript& card) {
    return card.cardImage->sprite == card.backSide && !card.cardText->Enabled() &&
           card.gameObject->transform.localEulerAngles.y == 0;
}
bool FaceShown(const CardScript& card) {
    return card.cardImage->sprite == card.frontSide;
}
// Runs frames until `done` holds; false if it does not within `limit` s.
bool Until(MatchingGame& game, const std::function<bool()>& done, double limit) {
    const double start = Time::time;
    while (!done()) {
        if (Time::time - start > limit) return false;
        game.Frames(1);
    }
    return true;
}
// An empty spot left of the cards.
void TouchAside(MatchingGame& game) {
    game.Script("tap-at 60 500\n");
}

// Without a touch the hint comes once the idle time passes its first time
// (counted from the deal), prompts, presses the first card (visible only
// while pressing, the card turning up), glides to its twin, presses it,
// turns both down and opens input for the child's window with every card
// face down; then it presses the first card again, over and over.
TEST(MemoryTutorial, WithoutATouchTheHandShowsTheFirstPairOverAndOver) {
    MatchingGame game(MatchingGame::Memory());
    BonusLevelTutorialMemory& hint = Hint(game);
    const double dealt = Time::time;
    game.WaitForPlay();
    game.Sounds();
    ASSERT_TRUE(Until(
        game, [&] { return HandShown(game); }, 20));
    EXPECT_NEAR(Time::time - dealt, hint.firstTime, 0.05);
    const Sounds heard = game.Sounds();
    EXPECT_NE(std::find(heard.begin(), heard.end(), "TutorialMemory"), heard.end());
    EXPECT_TRUE(game.InputBlocked());
    EXPECT_EQ(hint.firstCard, &game.Card(0));
    EXPECT_EQ(hint.lastCard, &game.Card(game.TwinOf(0)));
    EXPECT_FALSE(HandVisible(game)) << "clear until it presses";

    CardScript& first = game.Card(0);
    CardScript& twin = game.Card(game.TwinOf(0));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_TRUE(Until(
            game, [&] { return HandVisible(game); }, 6));
        game.Frames(1);
        EXPECT_GT(first.gameObject->transform.localEulerAngles.y, 0) << "the press turns it";
        ASSERT_TRUE(Until(
            game, [&] { return !HandVisible(game); }, 1.1));
        EXPECT_TRUE(FaceShown(first)) << "turned up by the press";
        EXPECT_TRUE(game.InputBlocked()) << "while it glides";
        ASSERT_TRUE(Until(
            game, [&] { return HandVisible(game); }, 6))
            << "presses the twin";
        ASSERT_TRUE(Until(
            game, [&] { return !hint.tutorialActive; }, 4));
        EXPECT_FALSE(game.InputBlocked()) << "the child's window";
        for (CardScript* card : game.Handler().cards)
            EXPECT_TRUE(FaceDownFlat(*card));
        EXPECT_FALSE(FaceShown(twin));
        game.Wait(2.9);
        EXPECT_FALSE(game.InputBlocked());
        game.Wait(0.2);
        EXPECT_TRUE(game.InputBlocked()) << "pressing the first card again";
    }
}

// A touch while the hand demonstrates (input blocked) changes nothing; a
// touch in the child's window ends the hint, and the next one comes its
// idle time after the touch.
TEST(MemoryTutorial, OnlyATouchInTheChildsWindowEndsTheHint) {
    MatchingGame game(MatchingGame::Memory());
    BonusLevelTutorialMemory& hint = Hint(game);
    game.WaitForPlay();
    ASSERT_TRUE(Until(
        game, [&] { return HandVisible(game); }, 20));
    TouchAside(game);
    EXPECT_TRUE(HandShown(game));
    EXPECT_TRUE(hint.tutorialActive);
    ASSERT_TRUE(Until(
        game, [&] { return !HandVisible(game); }, 1.1));
    ASSERT_TRUE(Until(
        game, [&] { return HandVisible(game); }, 6))
        << "it goes on to the twin";
    ASSERT_TRUE(Until(
        game, [&] { return !hint.tutorialActive; }, 4));
    game.Wait(1);
    TouchAside(game);
    const double touched = Time::time;
    EXPECT_FALSE(HandShown(game));
    EXPECT_FALSE(game.InputBlocked());
    game.Wait(3);
    EXPECT_FALSE(game.InputBlocked()) << "the demonstration does not come back";
    for (CardScript* card : game.Handler().cards)
        EXPECT_TRUE(FaceDownFlat(*card));
    ASSERT_TRUE(Until(
        game, [&] { return HandShown(game); }, 10));
    EXPECT_NEAR(Time::time - touched, hint.whilePlaying, 0.1);
}

// Once the child clears the pair that was shown, the hint shows the next
// remaining pair in card-place order.
TEST(MemoryTutorial, AfterAPairIsClearedTheHintShowsTheNextPair) {
    MatchingGame game(MatchingGame::Memory());
    game.WaitForPlay();
    game.Tap(0);
    game.Wait(0.8);
    game.Tap(game.TwinOf(0));
    game.Wait(3.1);
    ASSERT_FALSE(game.Card(0).gameObject->ActiveSelf());
    ASSERT_TRUE(Until(
        game, [&] { return HandShown(game); }, 20));
    EXPECT_EQ(Hint(game).firstCard, &game.Card(1));
    EXPECT_EQ(Hint(game).lastCard, &game.Card(game.TwinOf(1)));
}

} // namespace
