/*
 * Colours a row of belts by the stored progress each time it is enabled, sets the pulse going on
 * the next belt alone, then plays the row's sound.
 */
#include "menu/BeltRow.h"

#include <algorithm>

#include "core/UIDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "menu/BeltHandler.h"
#include "presentation/ButtonAnimation.h"
#include "presentation/SoundManager.h"

void BeltRow::OnEnable() {
    const UIDataManager* store = UIDataManager::Instance;
    const int count = static_cast<int>(belts.size());
    // Completing level kind k earns belt k.
    earned = std::clamp(store ? store->GetIntValue(UIDataManager::LevelList, 0) : 0, 0, count);
    // With 3 of 8 earned, belts 0 to 2 keep their full alpha, belt 3 gets half and belts 4 to 7
    // get 0.18 of it. With all 8 earned, k never equals earned and nothing pulses.
    for (int k = 0; k < count; ++k) {
        Color color = beltList && k < static_cast<int>(beltList->levels.size())
                          ? beltList->levels[k].beltColor
                          : Color(1, 1, 1, 1);
        if (k == earned)
            color.a *= nextOpacity;
        else if (k > earned)
            color.a *= laterOpacity;
        belts[k]->color = color;
        belts[k]->transform().localScale = {1, 1, 1};
        if (auto* pulse = belts[k]->gameObject->GetComponent<ButtonAnimation>())
            pulse->SetEnabled(k == earned);
    }
    if (SoundManager::Instance) SoundManager::Instance->MakeSound(SoundTypeList::BeltRow);
}
