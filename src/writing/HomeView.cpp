/*
 * Sends both buttons through GoTo, which records this screen's object before hiding it and showing
 * the target view from UIManager::instance.
 */
#include "writing/HomeView.h"

#include "menu/ListMaintener.h"
#include "writing/BigAlphabetView.h"
#include "writing/NumberView.h"
#include "writing/UIManager.h"

void HomeView::GoTo(BaseView& next) {
    ListMaintener::instance->AddPanelToList(gameObject);
    HideView();
    next.ShowView();
}

void HomeView::GotoAlphabetPanel() {
    GoTo(*UIManager::instance->bigAlphabetView);
}

void HomeView::GotoNumberPanel() {
    GoTo(*UIManager::instance->numberView);
}
