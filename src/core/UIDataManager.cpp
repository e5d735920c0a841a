#include "core/UIDataManager.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "core/Constants.h"
#include "core/EventManager.h"
#include "core/GameSubscriptionStatus.h"
#include "engine/core/Log.h"
#include "engine/store/Store.h"
#include "parent/ChildProfiles.h"

namespace {

Store& Prefs() {
    return Store::Shared();
}

std::string Written(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// A stored value outside what the game can index is damage from outside (a
// hand-edited or broken store). It is repaired in the store itself, with a
// log line, so that the record, the train and the pop-ups, which read the
// key directly, all see the same value. Counts are clamped; an unknown
// avatar becomes none, so the child chooses again.
int RepairInt(const std::string& key, int def, int low, int high, bool clamp = true) {
    const int value = Prefs().GetInt(key, def);
    const int kept = value >= low && value <= high ? value
                     : clamp                       ? std::clamp(value, low, high)
                                                   : def;
    if (kept != value) {
        Log::Warn("Stored \"" + key + "\" = " + std::to_string(value) + " is outside " +
                  std::to_string(low) + " to " + std::to_string(high) + "; using " +
                  std::to_string(kept));
        Prefs().SetInt(key, kept);
    }
    return kept;
}

// A play count below 0 or a mean that is not finite would spoil the running
// mean for good (a count of -1 divides by zero on the next play); both start
// again from 0.
void RepairScoreKey(const std::string& key, bool isCount) {
    const float value = Prefs().GetFloat(key, 0);
    if (std::isfinite(value) && (!isCount || value >= 0)) return;
    Log::Warn("Stored \"" + key + "\" = " + Written(value) + " is not " +
              (isCount ? "a play count" : "a score") + "; using 0");
    Prefs().SetFloat(key, 0);
}

// Whether the store holds anything the game keeps for a player. Settings
// chosen before the first menu start (full screen and mute, on the command
// line) are not progress.
bool HoldsProgress(const Store& store) {
    for (const std::string* key :
         {&UIDataManager::VersionControl, &UIDataManager::userId, &UIDataManager::UserName,
          &UIDataManager::Gender, &UIDataManager::LevelList, &UIDataManager::ReadCap,
          &UIDataManager::ReadSmall, &UIDataManager::WriteCap, &UIDataManager::WriteSmall,
          &UIDataManager::beltIndex})
        if (store.HasKey(*key)) return true;
    for (int k = 0; k < levelCount; ++k)
        if (store.HasKey(UIDataManager::ScoresForLevels[k]) ||
            store.HasKey(UIDataManager::LevelsPlayedTimes[k]))
            return true;
    return false;
}

// A store of another data version, or one without a marker, starts again
// from a first run's progress; the log says so and why. A store without
// progress is a first run and needs no warning.
void ResetProgress(Store& store) {
    if (!HoldsProgress(store)) {
        Log::Info("No saved progress: starting as a first run");
    } else {
        const std::string why = store.HasKey(UIDataManager::VersionControl)
                                    ? "the stored data version \"" +
                                          store.GetString(UIDataManager::VersionControl, "") +
                                          "\" is not \"" + Constants::VersionControl + "\""
                                    : "the store has no data version";
        Log::Warn("Progress reset to a first run's (name and scores kept): " + why);
    }
    store.SetString(UIDataManager::userId, "");
    store.SetInt(UIDataManager::Gender, 0);
    store.SetInt(UIDataManager::ReadCap, 0);
    store.SetInt(UIDataManager::ReadSmall, 0);
    store.SetInt(UIDataManager::WriteCap, 0);
    store.SetInt(UIDataManager::WriteSmall, 0);
    store.SetInt(UIDataManager::LevelList, 0);
    store.SetInt(UIDataManager::beltIndex, -1);
    store.SetString(UIDataManager::VersionControl, Constants::VersionControl);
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
    // The record is the child's who plays now (chosen at the start or in
    // the parents' corner).
    ChildProfiles::Use(store);
    if (store.GetString(VersionControl, "") != Constants::VersionControl) ResetProgress(store);
    record.userId = store.GetString(userId, "");
    record.gender = static_cast<::Gender>(RepairInt(Gender, 0, 0, 2, false));
    record.readingCapitalAlphabetIndex = RepairInt(ReadCap, 0, 0, 26);
    record.readingSmallAlphabetIndex = RepairInt(ReadSmall, 0, 0, 26);
    record.writingCapitalAlphabetIndex = RepairInt(WriteCap, 0, 0, 26);
    record.writingSmallAlphabetIndex = RepairInt(WriteSmall, 0, 0, 26);
    record.LevelList = RepairInt(LevelList, 0, 0, levelCount);
    record.beltLevelIndex = store.GetInt(beltIndex, -1);
    record.userName = store.GetString(UserName, "");
    for (int k = 0; k < levelCount; ++k) {
        RepairScoreKey(LevelsPlayedTimes[k], true);
        RepairScoreKey(ScoresForLevels[k], false);
    }
    EventManager::RaiseOnProgressChanged();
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
