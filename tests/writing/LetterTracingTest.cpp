#include <gtest/gtest.h>

#include "core/ScoreManager.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/store/Store.h"
#include "writing/CharacterFillScript.h"
#include "writing/WritingGame.h"
#include "writing/WritingObjectHandler.h"
#include "writing/WritingSound.h"

namespace {

LineRenderer& Line(WritingGame& game, int stroke) {
    return *game.Controller().lines[stroke];
}

bool Due(WritingGame& game, int stroke, int point) {
    return game.world().Find("Stroke" + std::to_string(stroke) + "/Point" +
                             std::to_string(point)) != nullptr &&
           game.Letter()->paths[stroke].pathPoints[point]->Enabled();
}

// Points count strictly in order: a touch of a later point only starts the
// clock, and a point reached once does nothing when touched again.
TEST(LetterTracing, PointsCountStrictlyInOrder) {
    WritingGame game;
    game.ChooseLetter(0); // A
    ScoreManager& score = *ScoreManager::instance;
    const float reward = score.timeReward;
    ASSERT_GT(reward, 0);
    EXPECT_FALSE(score.countingScore);
    Audio::ClearPlayLog();

    game.Touch(0, 1);
    EXPECT_TRUE(score.countingScore) << "any shown point starts the clock";
    EXPECT_TRUE(WritingGame::Played("WritingChimes").empty());
    EXPECT_EQ(Line(game, 0).PositionCount(), 0);
    EXPECT_TRUE(Due(game, 0, 0));
    EXPECT_TRUE(Due(game, 0, 1)) << "still there to be reached in its turn";

    float before = score.GetScore();
    double since = Time::time;
    game.Touch(0, 0);
    EXPECT_NEAR(score.GetScore() - before, (Time::time - since) * 1000 - reward, 0.5)
        << "a right point takes the reward off";
    EXPECT_EQ(WritingGame::Played("WritingChimes").size(), 1u);
    ASSERT_EQ(Line(game, 0).PositionCount(), 2)
        << "a stroke's line starts with its first point twice";
    const Vector3 point0 = game.Point(0, 0)->transform.Position();
    EXPECT_EQ(Line(game, 0).points[1], point0 + Vector3(0, 0, 1.1f));
    EXPECT_FALSE(game.Letter()->paths[0].pathPoints[0]->Enabled());

    before = score.GetScore();
    since = Time::time;
    game.Touch(0, 0);
    EXPECT_NEAR(score.GetScore() - before, (Time::time - since) * 1000, 0.5) << "no reward again";
    EXPECT_EQ(WritingGame::Played("WritingChimes").size(), 1u);
    EXPECT_EQ(Line(game, 0).PositionCount(), 2);

    game.Touch(0, 1);
    EXPECT_EQ(WritingGame::Played("WritingChimes").size(), 2u);
    ASSERT_EQ(Line(game, 0).PositionCount(), 3);
    EXPECT_EQ(Line(game, 0).points[2],
              game.Point(0, 1)->transform.Position() + Vector3(0, 0, 1.1f));
}

// A finished stroke hides its points and keeps its line while the next one
// is traced; the avatar claps between strokes; the last point hides the
// letter's points, scores the letter once and starts the celebration.
TEST(LetterTracing, StrokesFollowOneAnotherAndTheirLinesStay) {
    WritingGame game;
    game.ChooseLetter(0); // A: 7, 7 and 4 points
    EXPECT_TRUE(Due(game, 0, 0));
    EXPECT_EQ(game.world().Find("Stroke1/Point0"), nullptr) << "only the stroke in progress shows";
    Audio::ClearPlayLog();
    for (int i = 0; i < 7; ++i)
        game.Touch(0, i);
    EXPECT_EQ(game.world().Find("Stroke0/Point6"), nullptr) << "a finished stroke's points go";
    EXPECT_TRUE(Due(game, 1, 0));
    EXPECT_EQ(WritingGame::Played("Clap").size(), 1u);
    const auto* avatar = game.world().Find("avatar")->GetComponent<SkeletonAnimation>();
    EXPECT_EQ(avatar->AnimationName(), "CLAPPING");

    for (int i = 0; i < 3; ++i)
        game.Touch(1, i);
    EXPECT_EQ(Line(game, 0).PositionCount(), 8) << "the finished stroke's line stays whole";
    EXPECT_TRUE(Line(game, 0).IsActiveAndEnabled());
    EXPECT_EQ(Line(game, 1).PositionCount(), 4);
    EXPECT_FALSE(game.world().Find("haloEffect"));

    game.TraceFrom(1); // touches 0 to 2 again, then the rest
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(game.world().Find("Stroke" + std::to_string(k) + "/Point0"), nullptr);
    EXPECT_EQ(Line(game, 2).PositionCount(), 5);
    EXPECT_NE(game.world().Find("haloEffect"), nullptr) << "the celebration begins at once";
    EXPECT_FALSE(ScoreManager::instance->countingScore);
    EXPECT_EQ(game.store().GetFloat("WriteCapPlayed", 0), 1) << "scored once";
    EXPECT_EQ(game.store().GetFloat("WriteCapScores", 0), ScoreManager::instance->GetScore());
}

// A letter of one stroke has no clap between strokes, and a stroke of one
// point is finished by its one touch.
TEST(LetterTracing, OneStrokeLettersAndOnePointStrokes) {
    {
        WritingGame game;
        game.ChooseLetter(2); // C: one stroke
        Audio::ClearPlayLog();
        game.TraceFrom(0);
        EXPECT_TRUE(WritingGame::Played("Clap").empty());
        EXPECT_NE(game.world().Find("haloEffect"), nullptr);
    }
    {
        WritingGame::Setup small;
        small.caseCode = 1;
        small.progress = 6;
        WritingGame game(small);
        game.ChooseLetter(8); // i: its stem, then the dot
        const CharacterFillScript& letter = *game.Letter();
        ASSERT_EQ(letter.paths[1].pathPoints.size(), 1u);
        for (size_t i = 0; i < letter.paths[0].pathPoints.size(); ++i)
            game.Touch(0, static_cast<int>(i));
        EXPECT_FALSE(game.world().Find("haloEffect"));
        game.Touch(1, 0);
        EXPECT_NE(game.world().Find("haloEffect"), nullptr) << "the dot finishes the letter";
        EXPECT_EQ(Line(game, 1).PositionCount(), 2);
    }
}

// The finger may leave the letter in the middle of a stroke and come back
// to the due point; one drag along a straight stroke reaches its points in turn.
TEST(LetterTracing, LiftingTheFingerMidStrokeKeepsThePlace) {
    WritingGame game;
    game.ChooseLetter(11); // L: its stem is straight
    game.Script("drag Stroke0/Point0 Stroke0/Point3\n");
    EXPECT_EQ(Line(game, 0).PositionCount(), 5) << "points 0 to 3";
    game.Script("drag-at 60 400 120 420\nwait 1\n"); // off the letter
    EXPECT_TRUE(Due(game, 0, 4));
    game.Touch(0, 6); // not due
    EXPECT_EQ(Line(game, 0).PositionCount(), 5);
    game.Touch(0, 4);
    EXPECT_EQ(Line(game, 0).PositionCount(), 6);
    EXPECT_TRUE(Due(game, 0, 5));
}

// Each point reached plays the next chime of the list; the list starts over
// after its last clip and goes on where it was with the next letter.
TEST(LetterTracing, ChimesRunThroughTheirListAndStartOver) {
    WritingGame game;
    WritingSound& chimes = *game.Controller().writingSoundScript;
    chimes.soundList.clear();
    for (const char* name : {"one", "two", "three", "four", "five"}) {
        auto clip = AudioClip::Silent(name, 0.4);
        clip->group = "WritingChimes";
        chimes.soundList.push_back(clip);
    }
    game.ChooseLetter(2); // C: 13 points in one stroke
    Audio::ClearPlayLog();
    for (int i = 0; i < 12; ++i)
        game.Touch(0, i);
    EXPECT_EQ(WritingGame::Played("WritingChimes"),
              (std::vector<std::string>{"one", "two", "three", "four", "five", "one", "two",
                                        "three", "four", "five", "one", "two"}));
    game.Touch(0, 12); // "three"
    game.Script("wait-until-active nextCharacterButton 3\ntap nextCharacterButton\nwait 0.2\n");
    game.ChooseLetter(3);
    Audio::ClearPlayLog();
    game.Touch(0, 0);
    EXPECT_EQ(WritingGame::Played("WritingChimes"), std::vector<std::string>{"four"});
}

} // namespace
