/*
 * Plays a clip on the mixer or, without a device or samples, on the clock alone. Play stops the
 * previous play, fixes the clip, loop and start time of the new one, tries the device and records
 * the play unless the mixer refuses it. IsPlaying then asks whichever of the two carries the play.
 * Streamed clips share one music stream, and Audio::musicPlayer says which player has it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

AudioSource::AudioSource() : channel(Audio::AcquireChannel(this)) {}

AudioSource::~AudioSource() {
    // ReleaseChannel halts only the channel, so the stream has to be stopped here; otherwise
    // musicPlayer would go on pointing at a destroyed player.
    if (HasMusic()) Stop();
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
    // Stop clears playing, so it must come before the new clip is set.
    Stop();
    playing = clip;
    playingLoop = loop;
    startTime = Time::time;
    if (!StartOnDevice()) return;
    Audio::Record({Time::time, gameObject->Path(), clip->name, clip->group});
}

bool AudioSource::StartOnDevice() {
    if (playing->IsStreamed()) {
        onDevice = playing->Music() != nullptr;
        // Set before ApplyVolume, which uses it to choose between the music's volume and the
        // channel's. It also takes the stream from an earlier player, whose HasMusic turns false.
        if (onDevice) Audio::musicPlayer = this;
    } else {
        onDevice = playing->Chunk() != nullptr;
    }
    if (!onDevice) return true;
    ApplyVolume();
    const int loops = playingLoop ? -1 : 0;
    const MixerLibrary& mixer = MixerLibrary::Calls();
    const int started = playing->IsStreamed() ? mixer.playMusic(playing->Music(), loops)
                                              : mixer.playChannel(channel, playing->Chunk(), loops);
    if (started >= 0) return true;
    Log::Warn("Audio player " + gameObject->Path() + " cannot play " + playing->name + " (" +
              Mix_GetError() + ")");
    Stop();
    return false;
}

void AudioSource::MoveOntoDevice() {
    // IsPlaying goes by the clock here, so a clip whose time is up is not started again. The play
    // was recorded when it began and is not recorded twice.
    if (playing && !onDevice && IsPlaying()) StartOnDevice();
}

bool AudioSource::HasMusic() const {
    return onDevice && playing->IsStreamed() && Audio::musicPlayer == this;
}

void AudioSource::Stop() {
    if (HasMusic()) {
        MixerLibrary::Calls().haltMusic();
        Audio::musicPlayer = nullptr;
    } else if (onDevice) {
        MixerLibrary::Calls().haltChannel(channel);
    }
    playing.reset();
    onDevice = false;
}

bool AudioSource::IsPlaying() const {
    if (!playing) return false;
    if (onDevice && playing->IsStreamed())
        return HasMusic() && MixerLibrary::Calls().playingMusic() != 0;
    if (onDevice) return MixerLibrary::Calls().playing(channel) != 0;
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
    if (!Audio::HasDevice()) return;
    // Volume 0.5 with gain 0.5 gives 0.25 of 128, so level 32.
    const int level = static_cast<int>(std::lround(Level() * MIX_MAX_VOLUME));
    if (Audio::musicPlayer == this)
        MixerLibrary::Calls().volumeMusic(level);
    else
        MixerLibrary::Calls().volume(channel, level);
}
