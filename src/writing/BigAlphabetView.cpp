/*
 * Leaves this screen through UIManager::instance; going forward first records its object with
 * ListMaintener, going back records nothing.
 */
#include "writing/BigAlphabetView.h"

#include "menu/ListMaintener.h"
#include "writing/GamePlayView.h"
#include "writing/HomeView.h"
#include "writing/UIManager.h"

void BigAlphabetView::BackButtonClick() {
    HideView();
    UIManager::instance->homeView->ShowView();
}

void BigAlphabetView::OnCharacterClick() {
    ListMaintener::instance->AddPanelToList(gameObject);
    HideView();
    UIManager::instance->gamePlayView->ShowView();
}
