/*
 * Shows one entry of a belt list and steps through the list in a circle. Enabling the display
 * reads the index from the store and draws it; stepping changes only the member, and disabling
 * writes it back.
 */
#include "menu/BeltManager.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/store/Store.h"
#include "engine/ui/Image.h"
#include "menu/BeltHandler.h"

namespace {
const std::string levelIndexKey = "LevelIndex";
}

int BeltManager::levelIndexPref() {
    return Store::Shared().GetInt(levelIndexKey, 0);
}

void BeltManager::levelIndexPref(int value) {
    Store::Shared().SetInt(levelIndexKey, value);
}

void BeltManager::OnEnable() {
    levelIndex = levelIndexPref();
    SetBelt();
}

void BeltManager::OnDisable() {
    levelIndexPref(levelIndex);
}

void BeltManager::SetBelt() {
    const int count = beltList ? static_cast<int>(beltList->levels.size()) : 0;
    // The stored index may not fit this list; the images then keep the look they had.
    if (levelIndex < 0 || levelIndex >= count) {
        Log::Warn("Belt display " + gameObject->Path() + " has no entry " +
                  std::to_string(levelIndex) + " to show");
        return;
    }
    const Levels& entry = beltList->levels[levelIndex];
    belt->color = entry.beltColor;
    const bool showMedal = entry.beltOption != BeltOption::OnlyBelt;
    medal->gameObject->SetActive(showMedal);
    trophy->gameObject->SetActive(entry.beltOption == BeltOption::MedalAndTrophy);
    if (showMedal) medal->color = entry.MedalColor;
}

void BeltManager::OnLevelUp() {
    const int count = beltList ? static_cast<int>(beltList->levels.size()) : 0;
    if (count == 0) {
        Log::Warn("Belt display " + gameObject->Path() + " has no belts");
        return;
    }
    // The clamp keeps the remainder from being negative. With 8 belts, 7 wraps to 0, while a stray
    // -3 counts as 0 and gives 1.
    levelIndex = (std::clamp(levelIndex, 0, count) + 1) % count;
    SetBelt();
}
