/*
 * Checks going back through the menu in two separate worlds. In the first, a sender puts panels on
 * a history that direct calls and the back button take from, last in first out. In the second, a
 * list of objects follows its holder's activation, and a back button leads from level selection to
 * the mode panel.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "menu/BackButtonManager.h"
#include "menu/BackButtonScript.h"
#include "menu/ListMaintener.h"
#include "menu/PanelSender.h"
#include "menu/SceneStatusChanger.h"

namespace {

TEST(PanelHistory, BackReturnsPanelsNewestFirstAndNothingWhenEmpty) {
    World world;
    GameObject* host = world.CreateObject("panels");
    auto* history = host->AddComponent<ListMaintener>();
    auto* sender = host->AddComponent<PanelSender>();
    auto* back = host->AddComponent<BackButtonScript>();
    GameObject* a = world.CreateObject("A");
    GameObject* b = world.CreateObject("B");
    sender->SendPanel(a);
    sender->SendPanel(b);
    EXPECT_EQ(history->OnClickBackButton(), b);
    EXPECT_EQ(history->OnClickBackButton(), a);
    EXPECT_EQ(history->OnClickBackButton(), nullptr);

    sender->SendPanel(a);
    // The button takes from the same history, so the count falls from 1 to 0.
    back->BackButtonClick();
    EXPECT_EQ(history->Count(), 0u);
    back->BackButtonClick(); // empty: nothing happens
    EXPECT_EQ(history->Count(), 0u);

    b->SetActive(false);
    sender->Showpanel(b);
    EXPECT_TRUE(b->ActiveSelf());
}

TEST(PanelHistory, StatusChangerAndMenuBackButton) {
    World world;
    GameObject* x = world.CreateObject("x");
    GameObject* y = world.CreateObject("y");
    x->SetActive(false);
    y->SetActive(false);
    GameObject* holder = world.CreateObject("changer");
    // Kept off until the list is filled, because activation is the moment that enables what the
    // list holds.
    holder->SetActive(false);
    auto* changer = holder->AddComponent<SceneStatusChanger>();
    changer->allGameObjects = {x, y};
    holder->SetActive(true); // activation enables the list
    EXPECT_TRUE(x->ActiveSelf() && y->ActiveSelf());
    changer->DisableAllObjects();
    EXPECT_FALSE(x->ActiveSelf() || y->ActiveSelf());

    auto* manager = world.CreateObject("back")->AddComponent<BackButtonManager>();
    manager->modePanelObject = x;
    manager->levelSelectPanel = y;
    manager->levelSelectPanelbeginner = holder;
    // Before the click x and y are off and the holder is on, so x and the holder must change while
    // y stays off.
    manager->BackButtonClick();
    EXPECT_TRUE(x->ActiveSelf());
    EXPECT_FALSE(y->ActiveSelf());
    EXPECT_FALSE(holder->ActiveSelf());
}

} // namespace
