#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "cards/CardScript.h"
#include "cards/CardSetHandler.h"
#include "cards/MatchingBonusRoundManager.h"
#include "cards/MatchingGame.h"
#include "core/Constants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

bool FaceShown(const CardScript& card) {
    return card.cardImage->sprite == card.frontSide;
}
float Angle(const CardScript& card) {
    return card.gameObject->transform.localEulerAngles.y;
}
// Every card lies flat, all with their faces up or all with their backs.
bool AllFlat(MatchingGame& game, bool faceUp) {
    for (const CardScript* card : game.Handler().cards)
        if (FaceShown(*card) != faceUp || card->cardText->Enabled() != faceUp || Angle(*card) != 0)
            return false;
    return true;
}

// A turn shows the side it leaves, without the letter when that is the
// back, until it is edge-on half-way; then the side it turns to, the letter
// with the face. A turn under 0.3 s shows its new side from its second
// frame. It ends flat.
TEST(MemoryDeck, ACardTurnsOverAtItsHalfWayPointAndEndsFlat) {
    struct Case {
        float duration;
        bool faceUp;
        int newSideFrame; // frames of 1/60 s after the start
    };
    for (const Case c : {Case{0.75f, true, 23}, Case{0.75f, false, 23}, Case{0.2f, true, 1},
                         Case{0.2f, false, 1}}) {
        SCOPED_TRACE(std::to_string(c.duration) + (c.faceUp ? " up" : " down"));
        MatchingGame game(MatchingGame::Memory());
        game.WaitForPlay();
        CardScript& card = game.Card(2);
        if (!c.faceUp) {
            card.ShowCard(0.2f);
            game.Frames(14);
            ASSERT_TRUE(FaceShown(card));
        }
        c.faceUp ? card.ShowCard(c.duration) : card.HideCard(c.duration);
        EXPECT_EQ(FaceShown(card), !c.faceUp) << "it starts on the side it leaves";
        EXPECT_EQ(Angle(card), 0);
        int changed = -1;
        float steepest = 0, beforeChange = 0;
        const int frames = static_cast<int>(c.duration * 60) + 2;
        for (int frame = 1; frame <= frames; ++frame) {
            const float before = Angle(card);
            game.Frames(1);
            EXPECT_EQ(card.cardText->Enabled(), FaceShown(card)) << "frame " << frame;
            steepest = std::max(steepest, Angle(card));
            if (changed < 0 && FaceShown(card) == c.faceUp) {
                changed = frame;
                beforeChange = before;
            }
            if (changed >= 0) {
                EXPECT_EQ(FaceShown(card), c.faceUp) << "frame " << frame;
            }
        }
        EXPECT_EQ(changed, c.newSideFrame);
        if (c.duration > 0.3f) {
            EXPECT_GT(beforeChange, 85) << "edge-on where the side changes";
            EXPECT_LE(steepest, 90);
        }
        EXPECT_EQ(Angle(card), 0) << "flat at the end";
        EXPECT_TRUE(card.gameObject->ActiveSelf());
    }
}

// Each set: the cards turn up from the deal, lie face up until 3 s, turn
// down by 4.5 s, and take touches at 5 s; a tap before that is not heard.
TEST(MemoryDeck, EverySetIsShownFaceUpBeforeInputOpensAtFiveSeconds) {
    MatchingGame game(MatchingGame::Memory());
    for (int set = 0; set < 2; ++set) {
        SCOPED_TRACE("set " + std::to_string(set));
        if (set == 1) {
            game.ClearSet();
            game.Script("tap nextButton\n");
            EXPECT_TRUE(AllFlat(game, false)) << "the new set comes face down";
        }
        const double dealt = Time::time;
        const auto at = [&](double seconds) {
            while (Time::time - dealt < seconds)
                game.Frames(1);
        };
        at(0.1);
        EXPECT_TRUE(game.InputBlocked());
        EXPECT_GT(Angle(game.Card(0)), 0) << "turning up";
        EXPECT_FALSE(FaceShown(game.Card(0)));
        at(1.6);
        EXPECT_TRUE(AllFlat(game, true));
        game.Sounds();
        game.Tap(3);
        EXPECT_EQ(game.Handler().firstCard, nullptr);
        EXPECT_TRUE(game.Sounds().empty()) << "the blocker took the tap";
        at(2.9);
        EXPECT_TRUE(AllFlat(game, true));
        at(3.75);
        EXPECT_GT(Angle(game.Card(5)), 0) << "turning down";
        at(4.6);
        EXPECT_TRUE(AllFlat(game, false));
        at(4.95);
        EXPECT_TRUE(game.InputBlocked());
        at(5.05);
        EXPECT_FALSE(game.InputBlocked());
    }
}

// In every set of a level each half holds different letters, and each card
// of the first half has exactly one twin, in the second half.
TEST(MemoryDeck, EachSetPairsEveryFirstHalfCardWithOneCardOfTheSecondHalf) {
    MatchingGame game(MatchingGame::Memory());
    const auto& cards = game.Handler().cards;
    ASSERT_EQ(cards.size(), 8u);
    std::set<std::string> seen;
    for (int set = 0; set < 7; ++set) {
        SCOPED_TRACE("set " + std::to_string(set));
        game.WaitForPlay();
        std::set<std::string> halves[2];
        for (size_t i = 0; i < cards.size(); ++i) {
            EXPECT_EQ(cards[i]->cardSide, i < 4 ? CardSide::SIDE_1 : CardSide::SIDE_2);
            EXPECT_TRUE(halves[i / 4].insert(cards[i]->cardName).second)
                << cards[i]->cardName << " twice in one half";
        }
        EXPECT_EQ(halves[0], halves[1]);
        seen.insert(halves[0].begin(), halves[0].end());
        game.ClearSet();
        game.Script("tap nextButton\n");
    }
    EXPECT_EQ(seen.size(), 26u) << "every letter dealt";
    game.Frames(2);
    EXPECT_EQ(game.world().ActiveScene(), Constants::mainScene);
}

} // namespace
