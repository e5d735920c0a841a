#include "engine/audio/AudioSource.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

AudioSource::AudioSource() : channel(Audio::AcquireChannel()) {}

AudioSource::~AudioSource() {
    Audio::ReleaseChannel(channel);
}

void AudioSource::Play() {
    if (!clip) {
        Log::Warn("Audio player " + gameObject->Path() + " has no clip to play");
        return;
    }
    if (!Enabled() || !gameObject->ActiveInHierarchy()) {
        Log::Warn("Audio player " + gameObject->Path() + " is inactive and cannot play " +
                  clip->name);
        return;
    }
    Stop();
    playing = clip;
    playingLoop = loop;
    startTime = Time::time;
    Mix_Chunk* samples = clip->Chunk();
    onDevice = samples != nullptr;
    if (onDevice) {
        ApplyVolume();
        if (Mix_PlayChannel(channel, samples, loop ? -1 : 0) < 0) {
            Log::Warn("Audio player " + gameObject->Path() + " cannot play " + clip->name + " (" +
                      Mix_GetError() + ")");
            Stop();
            return;
        }
    }
    Audio::Record({Time::time, gameObject->Path(), clip->name, clip->group});
}

void AudioSource::Stop() {
    if (onDevice) Mix_HaltChannel(channel);
    playing.reset();
    onDevice = false;
}

bool AudioSource::IsPlaying() const {
    if (!playing) return false;
    if (onDevice) return Mix_Playing(channel) != 0;
    return playingLoop || Time::time - startTime < playing->Length();
}

void AudioSource::SetVolume(float value) {
    volume = std::clamp(value, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::SetGain(float value) {
    gain = std::clamp(value, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::SetMute(bool value) {
    muted = value;
    ApplyVolume();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::ApplyVolume() const {
    if (Audio::HasDevice())
        Mix_Volume(channel, static_cast<int>(std::lround(Level() * MIX_MAX_VOLUME)));
}
