/*
 * Follows the opening demonstration of a reading attempt from the hand's appearance to the moment
 * the child takes over. The test steps single frames until the hand shows, puts an extra picture
 * in its path, and then watches that the falling objects stand still until the hand cuts the
 * letter. After that it checks both sides of the delay before the clock starts, and that normal
 * play resumes.
 */
#include "reading/LearningTutorial.h"

#include <gtest/gtest.h>

#include "core/ScoreManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "reading/CharacterRelease.h"
#include "reading/ReadingAlphabetLevelManager.h"
#include "reading/ReadingGame.h"

namespace {

constexpr float frame = 1.0f / 60;

// Lists active objects in pool order, so two equal lists mean that nothing moved, and a release or
// a cut changes the length.
std::vector<Vector3> FallingPositions(ReadingGame& game) {
    std::vector<Vector3> positions;
    for (SpriteRenderer* r : game.Spawner().fallingObjects)
        if (r->gameObject->ActiveInHierarchy()) positions.push_back(r->transform().Position());
    return positions;
}

TEST(ReadingTutorial, TheHandCutsTheFirstTargetLetterAtTheMiddleWhileEverythingWaits) {
    ReadingGame game;
    game.ChooseLetter(2);
    GameObject* hand = nullptr;
    // Stops on the very frame the hand appears, within 10 s; the position checks below depend on
    // that.
    for (int i = 0; i < 60 * 10 && !(hand = game.world().Find("hand")); ++i)
        game.world().Frame(frame);
    ASSERT_NE(hand, nullptr);

    // The first release after the scene loads takes pool slot 1.
    GameObject* letter = game.Spawner().fallingObjects[1]->gameObject;
    EXPECT_EQ(letter->name, "Main");
    const Vector3 at = letter->transform.Position();
    EXPECT_LT(at.y, 0);
    EXPECT_GT(at.y, -0.1f) << "stopped as it passed the middle";
    // The hand starts 2 units left of the letter and moves 3 units a second, so after one frame it
    // is 2 - 0.05 = 1.95 units away.
    EXPECT_NEAR(hand->transform.Position().x, at.x - 2 + 3 * frame, 1e-3f);
    EXPECT_FALSE(game.Manager().player->ActiveSelf()) << "the child cannot cut meanwhile";

    // A picture in the hand's path breaks as well, and counts as no wrong cut.
    SpriteRenderer* inPath = game.Spawner().fallingObjects[5];
    inPath->gameObject->SetActive(true);
    inPath->gameObject->name = "Distractors";
    inPath->sprite = game.Spawner().distractorSprites[0];
    inPath->gameObject->GetComponent<BoxCollider2D>()->size = inPath->sprite->SizeInUnits();
    inPath->transform().SetPosition(at + Vector3(1.3f, 0, 0));

    // Taken after the extra picture is placed, since that one is active and belongs in the list.
    const std::vector<Vector3> held = FallingPositions(game);
    double cutAt = -1;
    for (int i = 0; i < 60 * 3 && cutAt < 0; ++i) {
        game.world().Frame(frame);
        if (letter->ActiveSelf())
            EXPECT_EQ(FallingPositions(game), held) << "nothing falls and nothing is released";
        else
            cutAt = Time::time;
    }
    ASSERT_GT(cutAt, 0) << "the hand cut the letter";

    // The two waits fall on either side of the 0.65 s delay: 0.6 s is too early, 0.7 s is past it.
    game.Wait(0.6);
    EXPECT_FALSE(ScoreManager::instance->countingScore);
    EXPECT_FALSE(game.Manager().player->ActiveSelf());
    EXPECT_FALSE(inPath->gameObject->ActiveSelf()) << "shattered by the sweeping hand";
    game.Wait(0.1);
    EXPECT_TRUE(ScoreManager::instance->countingScore) << "0.65 s after the cut";
    // The clock has run for about 0.05 s, which at 1000 points a second is some 50 points; a clock
    // started at the cut would be near 700.
    EXPECT_LT(ScoreManager::instance->GetScore(), 100);
    EXPECT_TRUE(game.Manager().player->ActiveSelf());
    EXPECT_EQ(game.world().Find("hand"), nullptr);
    EXPECT_EQ(game.Manager().wrongCutCounter, 0);
    EXPECT_EQ(game.Manager().noOfMainCharacters,
              game.Manager().levelPerChar.characterLevel[0].noOfMainCharacter)
        << "the demonstrated letter does not count";
    EXPECT_FALSE(game.Manager().tutorial->Enabled());
    const std::vector<Vector3> resumed = FallingPositions(game);
    game.Wait(0.1);
    EXPECT_NE(FallingPositions(game), resumed) << "everything falls again";
}

} // namespace
