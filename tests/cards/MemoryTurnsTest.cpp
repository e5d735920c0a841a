#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "cards/BonusLevelTutorialMemory.h"
#include "cards/CardScript.h"
#include "cards/CardSetHandler.h"
#include "cards/MatchingBonusRoundManager.h"
#include "cards/MatchingGame.h"
#include "core/ScoreManager.h"
#include "engine/anim/SkeletonView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/AnimationControl.h"
#include "presentation/CharacterAnimationHandler.h"

namespace {

using Sounds = std::vector<std::string>;

bool FaceUp(const CardScript& card) {
    return card.cardImage->sprite == card.frontSide && card.cardText->Enabled() &&
           card.gameObject->transform.localEulerAngles.y == 0;
}
bool FaceDown(const CardScript& card) {
    return card.cardImage->sprite == card.backSide && !card.cardText->Enabled() &&
           card.gameObject->transform.localEulerAngles.y == 0;
}
bool Turning(const CardScript& card) {
    return card.gameObject->transform.localEulerAngles.y > 0;
}
bool Has(const Sounds& sounds, const std::string& name) {
    return std::find(sounds.begin(), sounds.end(), name) != sounds.end();
}
std::string AvatarPlays(MatchingGame& game) {
    return game.Controller().characterAnimation->UIAnimation->AnimationName();
}
std::string Named(CharacterAnimationPosition kind) {
    return CharacterAnimationHandler::AnimationTableFor(Gender::NONE, 5)[static_cast<int>(kind)];
}
bool HintOn(MatchingGame& game) {
    return game.Controller().tutorialMemory->Enabled();
}
// Another card of side 2 than the twin of card 0.
int WrongFor0(MatchingGame& game) {
    return game.TwinOf(0) == 4 ? 5 : 4;
}

// The first tap turns its card up in 0.75 s with input blocked, says its
// letter and switches the hint off.
TEST(MemoryTurns, TheFirstTapTurnsItsCardUpAndSaysItsLetter) {
    MatchingGame game(MatchingGame::Memory());
    game.WaitForPlay();
    game.Sounds();
    game.Tap(0);
    EXPECT_EQ(game.Sounds(), Sounds{"AlphabetSound"});
    EXPECT_EQ(game.Handler().firstCard, &game.Card(0));
    EXPECT_TRUE(game.InputBlocked());
    EXPECT_FALSE(HintOn(game));
    EXPECT_TRUE(ScoreManager::instance->countingScore) << "the clock starts at the first card";
    game.Wait(0.7);
    EXPECT_TRUE(game.InputBlocked());
    game.Wait(0.1);
    EXPECT_FALSE(game.InputBlocked());
    EXPECT_TRUE(FaceUp(game.Card(0)));
}

// A child's tap often slides a little: on a phone's wide screen, 16 pixels
// are about a millimetre, well inside the card. The card turns all the same.
TEST(MemoryTurns, ATapThatSlidesALittleStillTurnsItsCard) {
    MatchingGame::Setup phone = MatchingGame::Memory();
    phone.width = 2400;
    phone.height = 1080;
    MatchingGame game(phone);
    game.WaitForPlay();
    float x = 0, y = 0;
    MatchingGame::CentreOf(*game.Card(0).gameObject, x, y);
    game.Script("drag-at " + std::to_string(x) + " " + std::to_string(y) + " " +
                std::to_string(x + 16) + " " + std::to_string(y + 4) + " 0.1\n");
    EXPECT_EQ(game.Handler().firstCard, &game.Card(0));
    game.Wait(0.8);
    EXPECT_TRUE(FaceUp(game.Card(0)));
}

// After the second tap: it turns up; the verdict is heard and seen at
// 0.75 s; both cards lie face up until 1.75 s and face down at 2.5 s; at
// 3 s input returns, a right pair has left the table, a wrong one lies
// there face down. The score takes the reward or the penalty.
TEST(MemoryTurns, ARightAndAWrongPairReactOnTheirTimes) {
    struct Case {
        bool right;
        const char* verdict;
        CharacterAnimationPosition avatar;
    };
    for (const Case c :
         {Case{true, "GoodJob", CharacterAnimationPosition::Clapping},
          Case{false, "Disappointment", CharacterAnimationPosition::Disappointment}}) {
        SCOPED_TRACE(c.verdict);
        MatchingGame game(MatchingGame::Memory());
        game.WaitForPlay();
        game.Tap(0);
        game.Wait(0.8);
        const int other = c.right ? game.TwinOf(0) : WrongFor0(game);
        CardScript& first = game.Card(0);
        CardScript& second = game.Card(other);
        const float before = ScoreManager::instance->GetScore();
        game.Sounds();
        game.Tap(other);
        const double tapped = Time::time;
        const auto at = [&](double seconds) {
            while (Time::time - tapped < seconds)
                game.Frames(1);
        };
        const float change = ScoreManager::instance->GetScore() - before;
        if (c.right)
            EXPECT_NEAR(change, -ScoreManager::instance->timeReward, 50);
        else
            EXPECT_NEAR(change, ScoreManager::instance->timePenalty, 50);
        EXPECT_EQ(game.Sounds(), Sounds{"AlphabetSound"});
        EXPECT_TRUE(game.InputBlocked());
        EXPECT_FALSE(HintOn(game));

        at(0.7);
        EXPECT_FALSE(Has(game.Sounds(), c.verdict));
        at(0.8);
        EXPECT_TRUE(Has(game.Sounds(), c.verdict));
        EXPECT_EQ(AvatarPlays(game), Named(c.avatar));
        at(1.7);
        EXPECT_TRUE(FaceUp(first));
        EXPECT_TRUE(FaceUp(second));
        EXPECT_EQ(Has(game.Sounds(), "Clap"), false);
        at(1.8);
        EXPECT_EQ(Has(game.Sounds(), "Clap"), c.right) << "a right pair is clapped";
        EXPECT_TRUE(Turning(first) && Turning(second));
        at(2.55);
        EXPECT_TRUE(FaceDown(first));
        EXPECT_TRUE(FaceDown(second));
        at(2.95);
        EXPECT_TRUE(first.gameObject->ActiveSelf());
        EXPECT_TRUE(game.InputBlocked());
        EXPECT_FALSE(HintOn(game));
        at(3.05);
        EXPECT_FALSE(game.InputBlocked());
        EXPECT_EQ(first.gameObject->ActiveSelf(), !c.right);
        EXPECT_EQ(second.gameObject->ActiveSelf(), !c.right);
        EXPECT_EQ(game.Handler().firstCard, nullptr);
        EXPECT_EQ(game.Handler().secondCard, nullptr);
        EXPECT_TRUE(HintOn(game)) << "on again after the turn";
    }
}

// The face-up first card tapped again: nothing happens; another card then
// makes the pair.
TEST(MemoryTurns, TappingTheFaceUpCardAgainChangesNothing) {
    MatchingGame game(MatchingGame::Memory());
    game.WaitForPlay();
    game.Tap(0);
    game.Wait(0.8);
    const float score = ScoreManager::instance->GetScore();
    game.Sounds();
    game.Tap(0);
    game.Wait(0.8);
    EXPECT_TRUE(game.Sounds().empty());
    EXPECT_EQ(game.Handler().firstCard, &game.Card(0));
    EXPECT_EQ(game.Handler().secondCard, nullptr);
    EXPECT_TRUE(FaceUp(game.Card(0)));
    EXPECT_FALSE(game.InputBlocked());
    EXPECT_NEAR(ScoreManager::instance->GetScore() - score, 800, 50) << "only time passed";
    game.Tap(game.TwinOf(0));
    game.Wait(3.1);
    EXPECT_FALSE(game.Card(0).gameObject->ActiveSelf());
}

// Between the two taps and during a reaction the hint stays away, however
// long the child waits; it comes back its first idle time after the turn.
TEST(MemoryTurns, TheHintNeverComesBetweenTwoTapsNorDuringAReaction) {
    MatchingGame game(MatchingGame::Memory());
    game.WaitForPlay();
    BonusLevelTutorialMemory& hint = *game.Controller().tutorialMemory;
    game.Tap(0);
    for (int i = 0; i < 60 * 25; ++i) {
        game.Frames(1);
        ASSERT_FALSE(hint.hand->gameObject->ActiveSelf()) << "frame " << i;
    }
    EXPECT_TRUE(FaceUp(game.Card(0))) << "still chosen";
    game.Tap(WrongFor0(game));
    for (int i = 0; i < 60 * 3 + 3; ++i) {
        game.Frames(1);
        ASSERT_FALSE(hint.hand->gameObject->ActiveSelf()) << "reaction frame " << i;
    }
    EXPECT_TRUE(HintOn(game));
    game.Wait(hint.firstTime - 0.3);
    EXPECT_FALSE(hint.hand->gameObject->ActiveSelf());
    game.Wait(0.4);
    EXPECT_TRUE(hint.hand->gameObject->ActiveSelf());
}

// After the last pair: the celebration, the next button, no back button,
// and the places stay empty (no hint either) until next deals the next set
// face down.
TEST(MemoryTurns, TheLastPairBringsTheNextButtonAndTheTableStaysEmpty) {
    MatchingGame game(MatchingGame::Memory());
    game.WaitForPlay();
    std::vector<std::string> before;
    for (CardScript* card : game.Handler().cards)
        before.push_back(card->cardName);
    game.Sounds();
    game.ClearSet();
    EXPECT_TRUE(Has(game.Sounds(), "Win"));
    EXPECT_EQ(game.world().Find("memoryBackButton"), nullptr);
    EXPECT_EQ(AvatarPlays(game), Named(CharacterAnimationPosition::Dance));
    game.Wait(20);
    for (CardScript* card : game.Handler().cards)
        EXPECT_FALSE(card->gameObject->ActiveSelf());
    EXPECT_EQ(game.world().Find("hand"), nullptr);
    ASSERT_NE(game.world().Find("nextButton"), nullptr);

    game.Script("tap nextButton\n");
    EXPECT_EQ(game.world().Find("nextButton"), nullptr);
    EXPECT_NE(game.world().Find("memoryBackButton"), nullptr);
    EXPECT_TRUE(game.InputBlocked());
    for (CardScript* card : game.Handler().cards) {
        EXPECT_TRUE(card->gameObject->ActiveSelf());
        EXPECT_FALSE(card->cardText->Enabled()) << "no letter seen before the show";
        EXPECT_EQ(std::count(before.begin(), before.end(), card->cardName), 0)
            << card->cardName << " was in the last set";
    }
}

} // namespace
