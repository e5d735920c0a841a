/*
 * Funnels four kinds of level button into OpenLevel, differing only in the scene name they pass.
 * OpenLevel records the level, raises the blocker and lets the mode decide: beginner loads at
 * once, advanced first compares the level with the player's progress. Load takes the blocker down
 * again when the scene does not open.
 */
#include "menu/SceneHandler.h"

#include "core/Constants.h"
#include "core/GameSubscriptionStatus.h"
#include "core/UIDataManager.h"
#include "core/checkMode.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "menu/UIMainPopUpPanel.h"
#include "menu/UIMainUIManager.h"

void SceneHandler::OnEnable() {
    if (screen) screen->raycastTarget = false;
}

void SceneHandler::LoadReadingPanel(int level) {
    OpenLevel(level, Constants::learningScene);
}
void SceneHandler::LoadBonusMatchMakingPanel(int level) {
    OpenLevel(level, Constants::bonusRoundMatchMakingScene);
}
void SceneHandler::LoadWritingpanel(int level) {
    OpenLevel(level, Constants::writingScene);
}
void SceneHandler::LoadBonusMemoryPanel(int level) {
    OpenLevel(level, Constants::bonusRoundMemoryScene);
}

// A scene that cannot be loaded leaves the menu as it was, blocker down.
void SceneHandler::Load(const std::string& scene) {
    if (!world().LoadScene(scene) && screen) screen->raycastTarget = false;
}

void SceneHandler::OpenLevel(int level, const std::string& scene) {
    if (UIDataManager::Instance)
        UIDataManager::Instance->currentLevel = static_cast<LevelsList>(level);
    if (screen) screen->raycastTarget = true;
    switch (checkMode::modeset) {
    case checkMode::beginner:
        Load(scene);
        break;
    case checkMode::advanced:
        // A level equal to the progress is open: with LevelList 3, level 3 loads and level 4 gets
        // the pop-up.
        if (GameSubscriptionStatus::Shared().LevelList < level) {
            UIMainUIManager* menu = UIMainUIManager::instance;
            if (menu && menu->active.popupImage) menu->active.popupImage->ShowPopup();
            return;
        }
        Load(scene);
        break;
    default:
        break;
    }
}
