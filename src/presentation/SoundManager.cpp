/*
 * Turns a request for a kind of sound into a clip playing on one of four audio players. Pick finds
 * the clip or logs why there is none, and Play then cuts off the chosen player and starts it; only
 * a belt name arrives as a ready clip and skips Pick. Beside this path, LateUpdate sets the
 * music's gain each frame from the parent's share and from whether the speech player is playing.
 * Awake starts the music, so the sound list and the players have to be set before it.
 */
#include "presentation/SoundManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "parent/ParentSettings.h"
#include "presentation/SoundList.h"

namespace {
constexpr float fullVolume = 1.0f;
// All music, in the games and in the menus, plays at this volume: the
// tracks are about as loud as the voices, so this keeps speech some 9 dB
// above them.
constexpr float musicVolume = 0.45f;
constexpr float buttonVolume = 0.1f;
// A touch is heard without standing out from the music under it.
constexpr float touchVolume = 0.35f;

// The music under speech: held this far down, reached in duckFall seconds
// and given back in duckRise seconds, both along a straight line in dB.
constexpr float duckDepthDb = -10;
constexpr float duckFall = 0.1f;
constexpr float duckRise = 0.4f;

// Used for log lines; an index outside the enumeration has no name and is shown as its number.
std::string GroupName(int index) {
    return index >= 0 && index < soundTypeCount ? SoundList::groupNames[index]
                                                : std::to_string(index);
}
} // namespace

void SoundManager::Awake() {
    Instance = this;
    SetVolumes(ParentSettings::MusicVolume(), ParentSettings::VoiceVolume());
    if (particle) particle->Stop();
    PlayBackground();
    // The handler holds `this`, so it must not outlive the manager; OnDestroy clears it.
    Button::onAnyClick = [this] { PlayCue(SoundTypeList::Button); };
}

void SoundManager::LateUpdate() {
    const bool speaking = audioSource && audioSource->IsPlaying();
    // duckDepthDb is negative, so adding a share of it lowers the music and subtracting one raises
    // it. With frames of 0.02 s the fall is 10 * 0.02 / 0.1 = 2 dB a frame, done in 5 frames, and
    // the rise is 0.5 dB a frame, done in 20. The limits keep duckDb between -10 and 0.
    if (speaking)
        duckDb = std::max(duckDepthDb, duckDb + duckDepthDb * Time::deltaTime / duckFall);
    else
        duckDb = std::min(0.0f, duckDb - duckDepthDb * Time::deltaTime / duckRise);
    // Decibels become a factor here: -10 dB gives 10^(-0.5), about 0.32, and with a parent's share
    // of 0.5 the gain is about 0.16.
    if (backgroundAudio) backgroundAudio->SetGain(musicShare * std::pow(10.0f, duckDb / 20));
}

void SoundManager::SetVolumes(float music, float voice) {
    // Only stored here, because LateUpdate rewrites the music player's gain every frame. That is
    // also why the music player is not in the loop below.
    musicShare = std::clamp(music, 0.0f, 1.0f);
    for (AudioSource* player : {audioSource, clapAudioSource, cueAudioSource})
        if (player) player->SetGain(voice);
}

void SoundManager::OnDestroy() {
    // When a newer manager has taken over, Instance and the click handler are its own and must not
    // be cleared.
    if (Instance != this) return;
    Instance = nullptr;
    Button::onAnyClick = nullptr;
}

void SoundManager::MakeSound(SoundTypeList index) {
    PlaySound(static_cast<int>(index));
}

void SoundManager::PlaySound(int index) {
    if (auto clip = Pick(index)) Play(audioSource, clip, fullVolume);
}

void SoundManager::MakeAlphabetSound(int index) {
    if (auto clip = Pick(static_cast<int>(SoundTypeList::AlphabetSound), index))
        Play(audioSource, clip, fullVolume);
}

void SoundManager::PlayLetterSong() {
    auto clip = Pick(static_cast<int>(SoundTypeList::AlphabetSong));
    if (!clip) return;
    if (audioSource) audioSource->loop = false;
    Play(audioSource, clip, fullVolume);
    Log::Info("Playing letter song");
}

void SoundManager::PlayBackground() {
    auto clip = Pick(static_cast<int>(SoundTypeList::Background));
    if (!clip) return;
    // The player reads `loop` when a play starts, so it is set first.
    if (backgroundAudio) backgroundAudio->loop = true;
    Play(backgroundAudio, clip, musicVolume);
}

void SoundManager::PlayMainMenu() {
    if (auto clip = Pick(static_cast<int>(SoundTypeList::MainMenu)))
        Play(backgroundAudio, clip, musicVolume);
}

void SoundManager::StopBackGround() {
    if (backgroundAudio) backgroundAudio->Stop();
}

void SoundManager::ButtonTone() {
    if (auto clip = Pick(static_cast<int>(SoundTypeList::Button)))
        Play(audioSource, clip, buttonVolume);
}

bool SoundManager::Speaking() const {
    return audioSource && audioSource->IsPlaying();
}

void SoundManager::StopSound() {
    if (audioSource) audioSource->Stop();
}

void SoundManager::PlayCue(SoundTypeList index) {
    const bool touch = index == SoundTypeList::Button || index == SoundTypeList::CardTurn;
    if (auto clip = Pick(static_cast<int>(index)))
        Play(cueAudioSource, clip, touch ? touchVolume : fullVolume);
}

void SoundManager::PlayClapAudio() {
    if (auto clip = Pick(static_cast<int>(SoundTypeList::Clap), 0))
        Play(clapAudioSource, clip, fullVolume);
}

void SoundManager::PlayBeltNameSound(std::shared_ptr<AudioClip> audio) {
    // This clip has not been through Pick, so its null check is made here; Play reads the clip's
    // name when the player is missing and needs a real clip.
    if (!audio) {
        Log::Warn("No belt name sound to play");
        return;
    }
    Play(audioSource, std::move(audio), fullVolume);
}

void SoundManager::PlayParticle() {
    if (particle)
        particle->Play();
    else
        Log::Warn("The sound manager has no celebration effect to play");
    // Started with or without an effect, so the Win clip is heard in both cases.
    StartRoutine(WinAfterParticle());
}

void SoundManager::StopParticle() {
    if (particle)
        particle->Stop();
    else
        Log::Warn("The sound manager has no celebration effect to stop");
}

void SoundManager::SayGoodJobAfter1Sec() {
    StartRoutine(GoodJobAfterClap());
}

Routine SoundManager::WinAfterParticle() {
    co_await Wait(2);
    PlaySound(static_cast<int>(SoundTypeList::Win));
}

Routine SoundManager::GoodJobAfterClap() {
    PlayClapAudio();
    co_await Wait(1);
    // The clap sounds on a player of its own, so this does not cut it off, but it does cut off
    // speech still playing.
    PlaySound(static_cast<int>(SoundTypeList::GoodJob));
}

std::shared_ptr<AudioClip> SoundManager::Pick(int index, std::optional<int> position) const {
    const SoundGroup* group = soundList ? soundList->Group(index) : nullptr;
    // A missing list, an unknown group and an empty group all give a count of 0 and share one
    // warning.
    const int count = group ? static_cast<int>(group->groupSoundList.size()) : 0;
    if (count == 0) {
        Log::Warn("Sound group " + GroupName(index) + " has no clips; nothing played");
        return nullptr;
    }
    // A position out of range is refused, not wrapped or replaced by a random one: with 26 letter
    // names, 26 gives nullptr.
    if (position && (*position < 0 || *position >= count)) {
        Log::Warn("Sound group " + GroupName(index) + " has no clip " + std::to_string(*position) +
                  "; nothing played");
        return nullptr;
    }
    // The result is used as an index without a check, so Range has to leave out its upper bound:
    // for 3 clips, 0, 1 or 2.
    const int chosen = position ? *position : Random::Range(0, count);
    auto clip = group->groupSoundList[chosen];
    // A clip that failed to load keeps its place in the group, so a random choice can land on it;
    // no other clip is tried then.
    if (!clip)
        Log::Warn("Clip " + std::to_string(chosen) + " of sound group " + GroupName(index) +
                  " did not load; nothing played");
    return clip;
}

void SoundManager::Play(AudioSource* player, std::shared_ptr<AudioClip> clip, float volume) {
    if (!player) {
        Log::Warn("The sound manager has no player for " + clip->name);
        return;
    }
    if (player->IsPlaying()) player->Stop();
    // Volume and clip are set before the start, so that the new sound does not begin at the level
    // of the one before.
    player->SetVolume(volume);
    player->clip = std::move(clip);
    player->Play();
}
