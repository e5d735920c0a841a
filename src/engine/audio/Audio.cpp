#include "engine/audio/Audio.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/core/Log.h"

namespace {
constexpr int minimumChannels = 16;
// The mixer holds every decoded clip in its device's format. Every clip the
// build makes (voices, music, effects) is 16-bit mono at 22050 Hz, so a
// device in that format keeps them as they are in their files, where a
// 44.1 kHz stereo one would hold each four times over. The format is asked
// for exactly: SDL converts the mixed stream for the sound card as it plays.
constexpr int clipRate = 22050;
constexpr Uint16 clipFormat = AUDIO_S16SYS;
constexpr int clipChannels = 1;
constexpr int bufferFrames = 512; // about 23 ms at that rate
} // namespace

bool Audio::Open(bool withDevice) {
    Close();
    return !withDevice || OpenDevice();
}

bool Audio::OpenDevice() {
    if (hasDevice) return true;
    const MixerLibrary* mixer = MixerLibrary::Get();
    if (!mixer) return false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warn(std::string("Audio: no sound device (") + SDL_GetError() + ")");
        return false;
    }
    if (mixer->openAudioDevice(clipRate, clipFormat, clipChannels, bufferFrames, nullptr, 0) != 0) {
        Log::Warn(std::string("Audio: the sound device does not open (") + Mix_GetError() + ")");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // OGG decoding is only needed for OGG clips; a WAV-only run works without it.
    if ((mixer->init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
        Log::Debug(std::string("Audio: no OGG decoder (") + Mix_GetError() + ")");
    mixer->allocateChannels(std::max<int>(minimumChannels, static_cast<int>(players.size())));
    hasDevice = true;
    for (AudioSource* player : players)
        if (player) player->MoveOntoDevice();
    ApplyPause();
    return true;
}

void Audio::SetPaused(bool value) {
    paused = value;
    ApplyPause();
}

void Audio::ApplyPause() {
    if (!hasDevice) return;
    const MixerLibrary& mixer = MixerLibrary::Calls();
    if (paused) {
        mixer.pause(-1);
        mixer.pauseMusic();
    } else {
        mixer.resume(-1);
        mixer.resumeMusic();
    }
}

void Audio::Close() {
    // Loaded samples go before the device they were converted for.
    AudioClip::Clear();
    paused = false;
    if (!hasDevice) return;
    const MixerLibrary& mixer = MixerLibrary::Calls();
    mixer.haltChannel(-1);
    mixer.haltMusic();
    musicPlayer = nullptr;
    mixer.closeAudio();
    mixer.quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    hasDevice = false;
}

void Audio::ClearPlayLog() {
    playLog.clear();
    // The position counts entries of the list just emptied, so it must go back to 0 with it.
    consumed = 0;
}

bool Audio::ConsumePlayed(const std::string& nameOrGroup) {
    const bool found = std::any_of(playLog.begin() + static_cast<std::ptrdiff_t>(consumed),
                                   playLog.end(), [&](const SoundPlay& play) {
                                       return play.clip == nameOrGroup ||
                                              (!play.group.empty() && play.group == nameOrGroup);
                                   });
    consumed = playLog.size();
    return found;
}

int Audio::AcquireChannel(AudioSource* player) {
    auto free = std::find(players.begin(), players.end(), nullptr);
    const int channel = static_cast<int>(free - players.begin());
    if (free == players.end())
        players.push_back(player);
    else
        *free = player;
    if (hasDevice) {
        const MixerLibrary& mixer = MixerLibrary::Calls();
        const int allocated = mixer.allocateChannels(-1);
        if (channel >= allocated) mixer.allocateChannels(std::max(channel + 1, 2 * allocated));
    }
    return channel;
}

void Audio::ReleaseChannel(int channel) {
    if (hasDevice) MixerLibrary::Calls().haltChannel(channel);
    players[static_cast<size_t>(channel)] = nullptr;
}

void Audio::Record(SoundPlay play) {
    char time[32];
    std::snprintf(time, sizeof time, "%.3f", play.time);
    Log::Info(std::string("sound: t=") + time + " player=" + play.player + " clip=" + play.clip +
              " group=" + play.group);
    playLog.push_back(std::move(play));
}
