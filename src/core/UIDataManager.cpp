#include "core/UIDataManager.h"

#include <algorithm>

#include "core/Constants.h"
#include "core/GameSubscriptionStatus.h"
#include "engine/core/Log.h"
#include "engine/run/Application.h"
#include "engine/store/Store.h"

namespace {

Store& Prefs() {
    return Application::Prefs();
}

// A loaded value outside what the game can index is damage from outside (a
// hand-edited or broken store); it is brought into range and named. Counts
// are clamped; an unknown avatar becomes none, so the child chooses again.
int LoadInRange(const std::string& key, int def, int low, int high, bool clamp = true) {
    const int value = Prefs().GetInt(key, def);
    const int kept = value >= low && value <= high ? value
                     : clamp                       ? std::clamp(value, low, high)
                                                   : def;
    if (kept != value)
        Log::Warn("Stored \"" + key + "\" = " + std::to_string(value) + " is outside " +
                  std::to_string(low) + " to " + std::to_string(high) + "; using " +
                  std::to_string(kept));
    return kept;
}

} // namespace

int UIDataManager::GetIntValue(const std::string& key, int defaultVal) const {
    return Prefs().GetInt(key, defaultVal);
}
void UIDataManager::SetIntValue(const std::string& key, int val) {
    Prefs().SetInt(key, val);
}
float UIDataManager::GetFloatValue(const std::string& key, float defaultVal) const {
    return Prefs().GetFloat(key, defaultVal);
}
void UIDataManager::SetFloatValue(const std::string& key, float val) {
    Prefs().SetFloat(key, val);
}
std::string UIDataManager::GetStringValue(const std::string& key,
                                          const std::string& defaultVal) const {
    return Prefs().GetString(key, defaultVal);
}
void UIDataManager::SetStringValue(const std::string& key, const std::string& val) {
    Prefs().SetString(key, val);
}

void UIDataManager::MenuStart(GameSubscriptionStatus& record) {
    Store& store = Prefs();
    if (store.GetString(VersionControl, "") != Constants::VersionControl) {
        store.SetString(userId, "");
        store.SetInt(Gender, 0);
        store.SetInt(ReadCap, 0);
        store.SetInt(ReadSmall, 0);
        store.SetInt(WriteCap, 0);
        store.SetInt(WriteSmall, 0);
        store.SetInt(LevelList, 0);
        store.SetInt(beltIndex, -1);
        store.SetString(VersionControl, Constants::VersionControl);
    }
    record.userId = store.GetString(userId, "");
    record.gender = static_cast<::Gender>(LoadInRange(Gender, 0, 0, 2, false));
    record.readingCapitalAlphabetIndex = LoadInRange(ReadCap, 0, 0, 26);
    record.readingSmallAlphabetIndex = LoadInRange(ReadSmall, 0, 0, 26);
    record.writingCapitalAlphabetIndex = LoadInRange(WriteCap, 0, 0, 26);
    record.writingSmallAlphabetIndex = LoadInRange(WriteSmall, 0, 0, 26);
    record.LevelList = LoadInRange(LevelList, 0, 0, levelCount);
    record.beltLevelIndex = store.GetInt(beltIndex, -1);
    record.userName = store.GetString(UserName, "");
}

void UIDataManager::MenuClose(const GameSubscriptionStatus& record) {
    Store& store = Prefs();
    store.SetString(userId, record.userId);
    store.SetInt(Gender, static_cast<int>(record.gender));
    store.SetInt(ReadCap, record.readingCapitalAlphabetIndex);
    store.SetInt(ReadSmall, record.readingSmallAlphabetIndex);
    store.SetInt(WriteCap, record.writingCapitalAlphabetIndex);
    store.SetInt(WriteSmall, record.writingSmallAlphabetIndex);
    store.SetInt(LevelList, record.LevelList);
    store.SetInt(beltIndex, record.beltLevelIndex);
    store.SetString(UserName, record.userName);
}
