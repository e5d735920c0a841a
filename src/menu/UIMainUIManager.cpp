#include "menu/UIMainUIManager.h"

#include "core/GameSubscriptionStatus.h"
#include "core/UIDataManager.h"
#include "core/checkMode.h"
#include "engine/GameObject.h"
#include "engine/World.h"

void UIMainUIManager::OnEnable() {
    if (!UIGameStatus) return;
    if (UIGameStatus->GamePlaying()) {
        if (checkMode::modeset == 2)
            OnAdvancedClick();
        else if (checkMode::modeset == 1)
            OnBeginnerClick();
    } else {
        UIGameStatus->GameStarted();
        if (UIDataManager::Instance) world().DontDestroyOnLoad(UIDataManager::Instance->gameObject);
    }
}

void UIMainUIManager::Start() {
    if (UIGameStatus) UIDataManager::MenuStart(*UIGameStatus);
}

void UIMainUIManager::OnDisable() {
    if (UIGameStatus) UIDataManager::MenuClose(*UIGameStatus);
}

void UIMainUIManager::OnBeginnerClick() {
    checkMode::modeset = 1;
    levelSelectPanel = beginnerlevelSelectPanel;
    trainAnimationInterfereImage = beginnertrainAnimationInterfereImage;
    popupImage = beginnerpopupImage;
    ShowLevelViewNew(0);
    if (modulesSelectPanel) modulesSelectPanel->SetActive(false);
}

void UIMainUIManager::OnAdvancedClick() {
    checkMode::modeset = 2;
    levelSelectPanel = advancedlevelSelectPanel;
    trainAnimationInterfereImage = advancedtrainAnimationInterfereImage;
    popupImage = advancedpopupImage;
    ShowLevelViewNew(0);
    if (modulesSelectPanel) modulesSelectPanel->SetActive(false);
}

void UIMainUIManager::ShowLevelViewNew(int) {
    if (modulesSelectPanel) modulesSelectPanel->SetActive(false);
    if (levelSelectPanel) levelSelectPanel->SetActive(true);
}

void UIMainUIManager::OnBackButtonClicked() {
    checkMode::modeset = 0;
    StopAllRoutines();
    if (modulesSelectPanel) modulesSelectPanel->SetActive(true);
    if (levelSelectPanel) levelSelectPanel->SetActive(false);
}
