/*
 * Puts the stored parent settings on screen and writes each change straight back. The change and
 * toggle methods read the present value from ParentSettings or ModuleHandler, store the new one
 * and then call Refresh, which redraws the five rows from what is stored, so the page keeps no
 * copy that could go stale. New volumes also go to the SoundManager, when there is one, before the
 * redraw. The address takes its own path: OnEnable fills the field and KeepAddress reports the
 * outcome.
 */
#include "parent/SettingsPage.h"

#include <cmath>
#include <string>

#include "core/ModuleHandler.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "parent/ParentSettings.h"
#include "presentation/SoundManager.h"

namespace {

constexpr Color onColor = Color::Hex(0x57cc99);
constexpr Color offColor = Color::Hex(0xc9d1dc);

// Volumes move in tenths and are kept as whole tenths.
float Stepped(float volume, float step) {
    // Rounding stops float error from adding up over many presses: 0.7 + 0.1 is scaled to about 8,
    // rounded to 8 and divided back to 0.8.
    return std::round((volume + step) * 10) / 10;
}

void Show(const VolumeRow& row, float volume) {
    RectTransform::Of(*row.fill->gameObject).sizeDelta.x = row.barWidth * volume;
    row.fill->gameObject->SetActive(volume > 0);
    // lround takes the nearest percent, where a bare cast would turn a product just under 70 into
    // 69.
    row.value->text = std::to_string(static_cast<int>(std::lround(volume * 100))) + "%";
}

void Show(const SwitchRow& row, bool on) {
    row.look->color = on ? onColor : offColor;
    row.value->text = on ? "On" : "Off";
}

void HearVolumes() {
    if (SoundManager* sound = SoundManager::Instance)
        sound->SetVolumes(ParentSettings::MusicVolume(), ParentSettings::VoiceVolume());
}

} // namespace

void SettingsPage::OnEnable() {
    if (address) address->text = ParentSettings::LeaderboardAddress();
    // A note left from an earlier visit would otherwise still be showing.
    if (addressNote) addressNote->text = "";
    Refresh();
}

void SettingsPage::Refresh() {
    Show(music, ParentSettings::MusicVolume());
    Show(voice, ParentSettings::VoiceVolume());
    Show(sound, ModuleHandler::SoundModule());
    Show(hideScores, ParentSettings::HideScores());
    Show(leaderboard, ParentSettings::LeaderboardOn());
}

void SettingsPage::ChangeMusicVolume(float step) {
    ParentSettings::SetMusicVolume(Stepped(ParentSettings::MusicVolume(), step));
    HearVolumes();
    Refresh();
}

void SettingsPage::ChangeVoiceVolume(float step) {
    ParentSettings::SetVoiceVolume(Stepped(ParentSettings::VoiceVolume(), step));
    HearVolumes();
    if (SoundManager* sound = SoundManager::Instance) sound->ButtonTone(); // to hear it
    Refresh();
}

void SettingsPage::ToggleSound() {
    ModuleHandler::SoundModule(!ModuleHandler::SoundModule());
    Refresh();
}

void SettingsPage::ToggleHideScores() {
    ParentSettings::SetHideScores(!ParentSettings::HideScores());
    Refresh();
}

void SettingsPage::ToggleLeaderboard() {
    ParentSettings::SetLeaderboardOn(!ParentSettings::LeaderboardOn());
    Refresh();
}

void SettingsPage::KeepAddress(const std::string& typed) {
    const bool kept = ParentSettings::SetLeaderboardAddress(typed);
    // A refused entry gives way to the address still stored; an accepted one stays as typed.
    if (!kept && address) address->text = ParentSettings::LeaderboardAddress();
    if (addressNote)
        addressNote->text = kept ? "Kept: used from the next start"
                                 : "Not kept: an address starts with http:// or https://";
}
