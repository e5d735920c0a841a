/*
 * Drives finger strokes through the whole reading game and checks when a stroke cuts, how many
 * objects it may cut and how long its trail lasts. The board brings the game to the child's turn,
 * stops the spawner and then places still pictures in pool slots. Strokes are given in world
 * units, turned into pixels and played as script lines, and their effect is read from the
 * manager's wrong-cut counter and from which pictures are still active.
 */
#include "reading/PlayerScript.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "reading/CharacterRelease.h"
#include "reading/Movedownward.h"
#include "reading/ReadingAlphabetLevelManager.h"
#include "reading/ReadingGame.h"

namespace {

// The scene at the child's turn with the spawner stopped, so that only the
// pictures a test puts down are there to cut.
struct CuttingBoard {
    // The order matters: disabling the spawner clears the pool, so it has to happen before any
    // Put.
    CuttingBoard() {
        game.ChooseLetter(3);
        game.WaitForPlay();
        game.Spawner().SetEnabled(false);
    }
    // A still picture, judged as a wrong cut when it is cut.
    GameObject* Put(int slot, Vector3 at) {
        SpriteRenderer* r = game.Spawner().fallingObjects[slot];
        GameObject* o = r->gameObject;
        o->SetActive(true);
        o->name = "Distractors";
        r->sprite = game.Spawner().distractorSprites[0];
        // The collider is sized by hand because the spawner, which does this for its own releases,
        // is not involved.
        o->GetComponent<BoxCollider2D>()->size = r->sprite->SizeInUnits();
        o->GetComponent<Movedownward>()->SetEnabled(false);
        o->transform.SetPosition(at);
        return o;
    }
    // A finger stroke between two world points (a tap when they are the same).
    void Stroke(Vector3 from, Vector3 to, double seconds = 0.3) {
        std::ostringstream line;
        line << "drag-at " << Pixel(from) << ' ' << Pixel(to) << ' ' << seconds << '\n';
        game.Script(line.str());
    }
    // Scripts count y from the top of the screen and the camera from the bottom, hence the flip:
    // at height 600, a point at 150 becomes 450.
    static std::string Pixel(Vector3 world) {
        const Vector3 p = Camera::main->WorldToScreenPoint(world);
        return std::to_string(p.x) + ' ' + std::to_string(Screen::height - p.y);
    }
    // The third wrong cut sets off a restart a second later, so a test should stay at two or fewer
    // per board.
    int Cuts() { return game.Manager().wrongCutCounter; }

    ReadingGame game;
};

TEST(CuttingStroke, AStrokeCutsOnlyOnceItHasMovedHalfAUnit) {
    struct Case {
        const char* what;
        float from, to; // x of the stroke, the picture standing at x = 0
        int cuts;
    };
    for (const Case& c :
         {Case{"a tap on the picture", 0, 0, 0}, Case{"0.4 units and stop", -0.2f, 0.2f, 0},
          Case{"0.6 units across", -0.3f, 0.3f, 1}}) {
        CuttingBoard board;
        GameObject* picture = board.Put(1, {0, -1, 0});
        board.Stroke({c.from, -1, 0}, {c.to, -1, 0});
        EXPECT_EQ(board.Cuts(), c.cuts) << c.what;
        EXPECT_EQ(picture->ActiveSelf(), c.cuts == 0) << c.what << ": a cut picture shatters";
    }
}

TEST(CuttingStroke, OneStrokeCutsAtMostOneObject) {
    CuttingBoard board;
    GameObject* first = board.Put(1, {-2, -1, 0});
    GameObject* second = board.Put(2, {2, -1, 0});
    // Passes over both pictures, at x = -2 and x = 2, without lifting the finger.
    board.Stroke({-5, -1, 0}, {5, -1, 0}, 0.5);
    EXPECT_EQ(board.Cuts(), 1);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_TRUE(second->ActiveSelf()) << "the stroke had already cut";
    // Starts to the right of the first picture and 3 units before the second, well past the half
    // unit needed to cut.
    board.Stroke({-1, -1, 0}, {5, -1, 0}, 0.5);
    EXPECT_EQ(board.Cuts(), 2) << "a new stroke cuts again";
    EXPECT_FALSE(second->ActiveSelf());
}

TEST(CuttingStroke, TheTrailKeepsAQuarterSecondAndStartsAfreshEachStroke) {
    CuttingBoard board;
    const TrailRenderer& trail = *board.game.Manager().player->GetComponent<TrailRenderer>();
    std::ostringstream script;
    script << "down-at " << CuttingBoard::Pixel({-6, 2, 0}) << '\n';
    // Sixty steps of 0.2 units carry the finger from x = -6 to x = 6 without lifting it.
    for (int i = 1; i <= 60; ++i)
        script << "move-at " << CuttingBoard::Pixel({-6 + 0.2f * i, 2, 0}) << '\n';
    board.game.Script(script.str());
    // Without this the loop below would pass on an empty trail.
    ASSERT_FALSE(trail.Points().empty());
    for (const TrailRenderer::Point& p : trail.Points())
        EXPECT_LE(Time::time - p.time, 0.25 + 1e-6);
    // The second stroke lies at y = -3 and the first at y = 2, so any point left over from the
    // first fails the check.
    board.game.Script("up\ndown-at " + CuttingBoard::Pixel({-6, -3, 0}) + "\n");
    for (const TrailRenderer::Point& p : trail.Points())
        EXPECT_NEAR(p.position.y, -3, 1e-3f) << "no line joins the two strokes";
}

} // namespace
