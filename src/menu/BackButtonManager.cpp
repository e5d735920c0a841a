/*
 * Swaps panels on a click; all three pointers must be set beforehand.
 */
#include "menu/BackButtonManager.h"

#include "engine/core/GameObject.h"

void BackButtonManager::BackButtonClick() {
    modePanelObject->SetActive(true);
    levelSelectPanel->SetActive(false);
    levelSelectPanelbeginner->SetActive(false);
}
