#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "writing/CharacterFillScript.h"
#include "writing/WritingGame.h"
#include "writing/WritingTutorial.h"

namespace {

constexpr double frame = 1.0 / 60;

GameObject* Hand(WritingGame& game) {
    return game.world().Find("hand");
}

// How far a position is from the polyline through the points of a stroke.
float DistanceToStroke(const CharacterFillScript& letter, int stroke, Vector3 at) {
    const auto& points = letter.paths[stroke].pathPoints;
    float best = 1e9f;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vector3 a = points[i > 0 ? i - 1 : 0]->transform().Position();
        const Vector3 ab = points[i]->transform().Position() - a;
        const float length2 = ab.x * ab.x + ab.y * ab.y;
        const float t =
            length2 > 0
                ? std::clamp(((at.x - a.x) * ab.x + (at.y - a.y) * ab.y) / length2, 0.0f, 1.0f)
                : 0.0f;
        best = std::min(best, Vector3::Distance(at, a + ab * t));
    }
    return best;
}

// A child who never touches the letter: the hand comes `firstTime` seconds
// after the letter, the prompt plays once, and the hand runs along the first
// stroke at its speed, over and over from its first point.
TEST(WritingTutorial, TheHandComesAfterFirstTimeAndKeepsTracingTheFirstStroke) {
    WritingGame game;
    WritingTutorial& tutorial = game.Tutorial();
    game.ChooseLetter(0); // A: stroke 0 is the left slant, 7 points
    const double shown = Time::time;
    Audio::ClearPlayLog();
    game.Script("wait-until-active hand " + std::to_string(tutorial.firstTime + 0.1) + "\n");
    EXPECT_NEAR(Time::time - shown, tutorial.firstTime, 2.5 * frame);
    const CharacterFillScript& letter = *game.Letter();
    const Vector3 first = letter.paths[0].pathPoints[0]->transform().Position();
    EXPECT_LT(Vector3::Distance(Hand(game)->transform.Position(), first), 0.1f);
    EXPECT_EQ(WritingGame::Played("TutorialWrite").size(), 1u);

    // Along the stroke at its speed, back to the start after the last point.
    const Vector3 last = letter.paths[0].pathPoints.back()->transform().Position();
    float length = 0;
    for (size_t i = 1; i < letter.paths[0].pathPoints.size(); ++i)
        length += Vector3::Distance(letter.paths[0].pathPoints[i - 1]->transform().Position(),
                                    letter.paths[0].pathPoints[i]->transform().Position());
    const double round = length / tutorial.speed;
    game.Wait(round / 2);
    EXPECT_LT(DistanceToStroke(letter, 0, Hand(game)->transform.Position()), 0.01f);
    EXPECT_GT(Vector3::Distance(Hand(game)->transform.Position(), first), length / 4);
    EXPECT_GT(Vector3::Distance(Hand(game)->transform.Position(), last), length / 4);
    bool startedOver = false;
    for (int i = 0; i < 60 * round && !startedOver; ++i) {
        game.Wait(frame);
        startedOver = Vector3::Distance(Hand(game)->transform.Position(), first) < 0.1f;
    }
    EXPECT_TRUE(startedOver);
    game.Wait(3 * round);
    EXPECT_LT(DistanceToStroke(letter, 0, Hand(game)->transform.Position()), 0.01f);
    EXPECT_EQ(WritingGame::Played("TutorialWrite").size(), 1u) << "the prompt plays once";
}

// Reaching a point sends the hand away at once; it comes back with the
// prompt after `whilePlaying` seconds without progress, showing the stroke
// then in progress, or a quarter of a second after a wrong side.
TEST(WritingTutorial, ProgressSendsTheHandAwayUntilTheChildStopsAgain) {
    WritingGame game;
    WritingTutorial& tutorial = game.Tutorial();
    game.ChooseLetter(0);
    game.Script("wait-until-active hand 5\n");
    for (int i = 0; i < 7; ++i)
        game.Touch(0, i);
    EXPECT_EQ(Hand(game), nullptr);
    const double progress = Time::time - 4 * frame; // the last point, a few frames back
    Audio::ClearPlayLog();
    game.Script("wait-until-active hand " + std::to_string(tutorial.whilePlaying + 0.1) + "\n");
    EXPECT_NEAR(Time::time - progress, tutorial.whilePlaying, 3 * frame);
    EXPECT_EQ(WritingGame::Played("TutorialWrite").size(), 1u);
    const Vector3 stroke1 = game.Letter()->paths[1].pathPoints[0]->transform().Position();
    EXPECT_LT(Vector3::Distance(Hand(game)->transform.Position(), stroke1), 0.1f)
        << "the second stroke's first point";

    // A wrong side brings the hand a quarter of a second later.
    game.Touch(1, 0);
    EXPECT_EQ(Hand(game), nullptr);
    tutorial.OnWrongSide();
    const double wrong = Time::time;
    game.Script("wait-until-active hand 0.5\n");
    EXPECT_NEAR(Time::time - wrong, 0.25, 2.5 * frame);
}

// A stroke of one point: the hand stands on it.
TEST(WritingTutorial, TheHandStandsOnAStrokeOfOnePoint) {
    WritingGame::Setup small;
    small.caseCode = 1;
    small.progress = 6;
    WritingGame game(small);
    game.ChooseLetter(8); // i: the stem, then the dot
    for (size_t i = 0; i < game.Letter()->paths[0].pathPoints.size(); ++i)
        game.Touch(0, static_cast<int>(i));
    game.Script("wait-until-active hand " + std::to_string(game.Tutorial().whilePlaying + 0.2) +
                "\n");
    const Vector3 dot = game.Letter()->paths[1].pathPoints[0]->transform().Position();
    for (int i = 0; i < 3; ++i) {
        EXPECT_LT(Vector3::Distance(Hand(game)->transform.Position(), dot), 1e-4f);
        game.Wait(0.5);
    }
}

// The hand never shows over a finished letter, and the next letter waits
// `firstTime` again.
TEST(WritingTutorial, AFinishedLetterHasNoHandAndTheNextOneWaitsFirstTime) {
    WritingGame game;
    WritingTutorial& tutorial = game.Tutorial();
    game.ChooseLetter(11);
    game.TraceFrom(0);
    game.Wait(tutorial.whilePlaying + 1);
    EXPECT_EQ(Hand(game), nullptr);
    EXPECT_FALSE(tutorial.Enabled());
    game.Script("tap nextCharacterButton\n");
    game.ChooseLetter(12);
    const double shown = Time::time;
    game.Script("wait-until-active hand " + std::to_string(tutorial.firstTime + 0.1) + "\n");
    EXPECT_NEAR(Time::time - shown, tutorial.firstTime, 2.5 * frame);
}

} // namespace
