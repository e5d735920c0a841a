/*
 * Checks that events reach their listeners in order, that unsubscribing removes just what it
 * names, and that GameManager raises game over even before a start. The events are static and
 * shared by all tests, so the fixture resets them around each one. Listeners write to one common
 * log, which makes the order of calls between them visible.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/GameManager.h"
#include "engine/core/World.h"

namespace {

struct Listener {
    std::vector<std::string>* log;
    std::string name;
    void OnCut(GameObject* o) { log->push_back(name + ":" + (o ? o->name : "none")); }
    void OnOver() { log->push_back(name + ":over"); }
};

class EventManagerTest : public ::testing::Test {
  protected:
    // Listeners are locals of the test bodies, so a registration left behind would point to a
    // destroyed object in the next test.
    void SetUp() override { EventManager::Reset(); }
    void TearDown() override { EventManager::Reset(); }
    std::vector<std::string> log;
};

TEST_F(EventManagerTest, RaiseCallsListenersInRegistrationOrderAndTwiceWhenTwice) {
    World world;
    GameObject* letter = world.CreateObject("A");
    Listener a{&log, "a"}, b{&log, "b"};
    EventManager::onPlayerCutObject.Subscribe(&a, &Listener::OnCut);
    EventManager::onPlayerCutObject.Subscribe(&b, &Listener::OnCut);
    EventManager::onPlayerCutObject.Subscribe(&a, &Listener::OnCut);
    EventManager::CallOnPlayerCollide(letter);
    EXPECT_EQ(log, (std::vector<std::string>{"a:A", "b:A", "a:A"}));

    log.clear();
    // a was registered first and third; the first registration goes, which leaves b before a.
    EventManager::onPlayerCutObject.Unsubscribe(&a, &Listener::OnCut);
    EventManager::CallOnPlayerCollide(letter);
    EXPECT_EQ(log, (std::vector<std::string>{"b:A", "a:A"})) << "one registration removed";

    log.clear();
    Listener stranger{&log, "x"};
    // Neither call matches a registration: stranger never subscribed, and b subscribed to a
    // different event.
    EventManager::onPlayerCutObject.Unsubscribe(&stranger, &Listener::OnCut);
    EventManager::onObjectOutOfScreen.Unsubscribe(&b, &Listener::OnCut);
    EventManager::CallOnPlayerCollide(letter);
    EXPECT_EQ(log.size(), 2u) << "removing an unknown listener changes nothing";
}

TEST_F(EventManagerTest, RaisingWithoutListenersDoesNothing) {
    EventManager::CallOnPlayerCollide(nullptr);
    EventManager::CallOnObjectFallBelowScreen(nullptr);
    EventManager::CalledOnEraseButtonClicked();
    EXPECT_TRUE(log.empty());
}

TEST_F(EventManagerTest, GameOverWithoutStartStillRaises) {
    World world;
    auto* manager = world.CreateObject("GameManager")->AddComponent<GameManager>();
    EXPECT_EQ(GameManager::Instance, manager);
    Listener l{&log, "l"};
    EventManager::onGameOver.Subscribe(&l, &Listener::OnOver);
    manager->GameOver();
    // Without StartGame the state stays NONE although the event is raised, and a later StartGame
    // still works.
    EXPECT_EQ(manager->gameState, GameState::NONE);
    EXPECT_EQ(log, (std::vector<std::string>{"l:over"}));
    manager->StartGame();
    EXPECT_EQ(manager->gameState, GameState::GAMEPLAY);
}

} // namespace
