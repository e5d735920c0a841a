/*
 * Tells a first completion from a replay by the stored progress number, not the record's.
 */
#include "core/LevelProgress.h"

#include "core/EventManager.h"
#include "core/GameSubscriptionStatus.h"
#include "core/ModuleHandler.h"
#include "core/UIDataManager.h"

namespace LevelProgress {

void Complete(LevelsList level, GameSubscriptionStatus& record) {
    const int next = static_cast<int>(level) + 1;
    UIDataManager& store = *UIDataManager::Instance;
    // Completing kind 1 gives next = 2: a stored 1 rises to 2, while a stored 5 stays and earns no
    // belt.
    if (store.GetIntValue(UIDataManager::LevelList, 0) < next) {
        store.SetIntValue(UIDataManager::LevelList, next);
        record.LevelList = next;
        ModuleHandler::ChangeBeltValue(true);
        // Listeners run at once, so the store, record and belt flag are set before this.
        EventManager::RaiseOnProgressChanged();
    }
    ModuleHandler::TrainIndex(next);
}

} // namespace LevelProgress
