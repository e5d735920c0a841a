/*
 * Reads and writes the parents' settings in the shared store, with a default for each missing key,
 * and works out which leaderboard choice holds for a run.
 */
#include "parent/ParentSettings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/store/Store.h"

namespace ParentSettings {

namespace {

float Volume(const std::string& key) {
    const float stored = Store::Shared().GetFloat(key, 1);
    // Clamping cannot mend a NaN, so values that are not finite become 1 first; 2.5 reads as 1 and
    // -0.3 as 0.
    return std::isfinite(stored) ? std::clamp(stored, 0.0f, 1.0f) : 1;
}

} // namespace

float MusicVolume() {
    return Volume(musicVolumeKey);
}

float VoiceVolume() {
    return Volume(voiceVolumeKey);
}

void SetMusicVolume(float volume) {
    Store::Shared().SetFloat(musicVolumeKey, std::clamp(volume, 0.0f, 1.0f));
}

void SetVoiceVolume(float volume) {
    Store::Shared().SetFloat(voiceVolumeKey, std::clamp(volume, 0.0f, 1.0f));
}

bool HideScores() {
    return Store::Shared().GetInt(hideScoresKey, 0) == 1;
}

void SetHideScores(bool hide) {
    Store::Shared().SetInt(hideScoresKey, hide ? 1 : 0);
}

bool LeaderboardOn() {
    // A missing key or any value but 0 means on, whereas HideScores needs exactly 1.
    return Store::Shared().GetInt(leaderboardOnKey, 1) != 0;
}

void SetLeaderboardOn(bool on) {
    Store::Shared().SetInt(leaderboardOnKey, on ? 1 : 0);
}

std::string LeaderboardAddress() {
    return Store::Shared().GetString(leaderboardAddressKey, "");
}

bool SetLeaderboardAddress(const std::string& address) {
    const size_t first = address.find_first_not_of(" \t");
    const size_t last = address.find_last_not_of(" \t");
    const std::string trimmed =
        first == std::string::npos ? "" : address.substr(first, last - first + 1);
    const bool web = trimmed.starts_with("http://") || trimmed.starts_with("https://");
    // An empty address is accepted and stored, which goes back to the usual one; a space or tab
    // left inside is refused.
    if (!trimmed.empty() && (!web || trimmed.find_first_of(" \t") != std::string::npos))
        return false;
    Store::Shared().SetString(leaderboardAddressKey, trimmed);
    return true;
}

std::string LeaderboardChoice(const std::string& commandLine) {
    if (!commandLine.empty()) return commandLine;
    const char* environment = std::getenv("LETTERTRAIN_LEADERBOARD_URL");
    // A variable that is set but empty counts as no choice.
    if (environment && *environment) return environment;
    // Switched off wins over a stored address, which stays in the store for when it is switched on
    // again.
    if (!LeaderboardOn()) return "off";
    return LeaderboardAddress();
}

} // namespace ParentSettings
