/*
 * Checks the trigger strip under the screen: where it places itself relative to the camera, and
 * what it does with objects that touch it. Two bodies start near the strip and one high above,
 * then ten frames run while a subscriber records the out-of-screen events.
 */
#include "reading/SetDownCollider.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"

namespace {

struct FallenLog {
    // Keeps repeats, so an object reported twice would show up as an extra entry.
    void Fallen(GameObject* object) { fallen.push_back(object); }
    std::vector<GameObject*> fallen;
};

GameObject* Falling(World& world, const std::string& name, Vector3 at) {
    GameObject* o = world.CreateObject(name);
    o->transform.localPosition = at;
    o->AddComponent<BoxCollider2D>();
    o->AddComponent<Rigidbody2D>();
    return o;
}

TEST(BottomLine, LiesBelowTheScreenAndReportsWhatReachesIt) {
    // Clock and event subscriptions are shared between tests, so both start afresh.
    Time::Reset();
    EventManager::Reset();
    Screen::width = 1280;
    Screen::height = 720;
    World world;
    GameObject* cam = world.CreateObject("Main Camera");
    cam->transform.localPosition = {0, 0, -10};
    cam->AddComponent<Camera>(); // 5 units up, 8.89 across
    GameObject* line = world.Instantiate(
        [](GameObject& strip) {
            strip.AddComponent<BoxCollider2D>()->isTrigger = true;
            strip.AddComponent<SetDownCollider>()->downCollider = &strip;
        },
        "downCollider");
    // Read before any frame has run, so Instantiate itself must place the strip. The view ends at
    // -5, which puts the strip's centre 1.25 units lower.
    EXPECT_NEAR(line->transform.localPosition.y, -6.25f, 1e-4f);
    // The full view width: 2 * 5 * 1280 / 720 is about 17.78.
    EXPECT_NEAR(line->transform.localScale.x, 2 * 5 * 1280.0f / 720, 1e-3f);

    FallenLog log;
    EventManager::onObjectOutOfScreen.Subscribe(&log, &FallenLog::Fallen);
    // At y -6 both bodies start below the visible edge and 0.25 above the strip's centre.
    GameObject* picture = Falling(world, "Distractors", {3, -6, 0});
    GameObject* player = Falling(world, "player", {-3, -6, 0});
    player->tag = "Player";
    GameObject* above = Falling(world, "Main", {0, 0, 0});
    for (int i = 0; i < 10; ++i)
        world.Frame(1.0f / 60);
    EXPECT_THAT(log.fallen, testing::UnorderedElementsAre(picture, player)) << "once each";
    EXPECT_FALSE(picture->ActiveSelf());
    EXPECT_TRUE(player->ActiveSelf()) << "the player is reported but kept";
    EXPECT_TRUE(above->ActiveSelf());
    // The subscription points at the local log, so it is dropped before the log goes out of scope.
    EventManager::Reset();
}

} // namespace
