// The cards' answers at the moment of a choice: cues, wobbles, sparkles.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cards/CardScript.h"
#include "cards/CardSetHandler.h"
#include "cards/MatchingGame.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "presentation/AnswerFeedback.h"

namespace {

// The cue player's plays since `from`, by group.
std::vector<std::string> Cues(double from) {
    // Scans the whole play log and leaves the fixture's read position alone, so calling this
    // doesn't change what game.Sounds() returns. A play logged exactly at `from` counts.
    std::vector<std::string> cues;
    for (const SoundPlay& play : Audio::PlayLog())
        if (play.player == MatchingGame::cuePlayer && play.time >= from) cues.push_back(play.group);
    return cues;
}

// Picks a place in the second half that doesn't pair with card 0. With 8 cards n is 4: the answer
// is place 4, or place 5 when the twin of card 0 sits at 4.
int AnotherThanTheTwinOf0(MatchingGame& game) {
    const int twin = game.TwinOf(0);
    const int n = static_cast<int>(game.Handler().cards.size()) / 2;
    return twin == n ? n + 1 : n;
}

// A grey colour: the three channels alike and dimmed.
bool Grey(Color c) {
    // Plain white has equal channels too, so the 0.95 bound keeps (1, 1, 1) from counting as grey
    // while (0.5, 0.5, 0.5) does.
    return c.r == c.g && c.g == c.b && c.r < 0.95f;
}

TEST(CardFeedback, AWrongPairBoingsAndWobblesInTheFrameOfTheDrop) {
    for (const bool memory : {false, true}) {
        SCOPED_TRACE(memory ? "memory" : "matching");
        MatchingGame game(memory ? MatchingGame::Memory() : MatchingGame::Setup{});
        game.WaitForPlay();
        const int other = AnotherThanTheTwinOf0(game);
        if (memory) {
            game.Tap(0);
            game.Wait(0.8);
        }
        // Read after the first memory tap, so that only cues from the deciding tap or drag are
        // collected.
        const double before = Time::time;
        if (memory)
            game.Tap(other);
        else
            game.Drag(0, other);
        // Searched rather than compared whole, because a memory tap also logs a CardTurn beside
        // the WrongCue.
        const std::vector<std::string> cues = Cues(before);
        EXPECT_NE(std::find(cues.begin(), cues.end(), "WrongCue"), cues.end());
        EXPECT_EQ(std::find(cues.begin(), cues.end(), "RightCue"), cues.end());
        for (const int place : {0, other})
            EXPECT_NE(game.Card(place).transform().localEulerAngles.z, 0) << "rocking";
        EXPECT_GT(AnswerFeedback::instance->wrongPuffs->ParticleCount(), 0);
        game.Wait(0.6);
        for (const int place : {0, other})
            EXPECT_EQ(game.Card(place).transform().localEulerAngles.z, 0) << "upright again";
    }
}

TEST(CardFeedback, ARightPairSparklesAtTheDropKeepsItsColoursAndEndsInSparkles) {
    MatchingGame game;
    game.WaitForPlay();
    const int twin = game.TwinOf(0);
    const double before = Time::time;
    game.Drag(0, twin);
    // Comparing the full list also rules out a second cue or a WrongCue.
    EXPECT_EQ(Cues(before), std::vector<std::string>{"RightCue"});
    ParticleSystem& sparkles = *AnswerFeedback::instance->rightSparkles;
    EXPECT_GT(sparkles.ParticleCount(), 0);
    // While the pair shrinks and flickers it is never grey.
    for (int frame = 0; frame < 47; ++frame) {
        game.Frames(1);
        for (const int place : {0, twin})
            EXPECT_FALSE(Grey(game.Card(place).cardImage->color)) << "frame " << frame;
    }
    // Emptied so that the count below can only come from particles emitted in the last two frames,
    // not from those of the drop.
    sparkles.Clear();
    game.Frames(2);
    EXPECT_FALSE(game.Card(0).gameObject->ActiveSelf());
    EXPECT_GT(sparkles.ParticleCount(), 0) << "the pair leaves in sparkles";
}

TEST(CardFeedback, EveryTurnOfAMemoryCardSoundsTheCardTurn) {
    MatchingGame game(MatchingGame::Memory());
    game.WaitForPlay();
    double before = Time::time;
    game.Tap(0);
    EXPECT_EQ(Cues(before), std::vector<std::string>{"CardTurn"});
    game.Wait(0.8);
    // Moved forward so that the first card's CardTurn is left out of the final list.
    before = Time::time;
    game.Tap(AnotherThanTheTwinOf0(game));
    // Long enough to take in the turn down at 1.75 s, which adds one CardTurn for each of the two
    // cards.
    game.Wait(3);
    // Up at the tap (with the wrong answer's cue), both down 1.75 s later.
    EXPECT_EQ(Cues(before),
              (std::vector<std::string>{"WrongCue", "CardTurn", "CardTurn", "CardTurn"}));
}

} // namespace
