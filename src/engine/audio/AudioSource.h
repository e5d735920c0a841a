#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

// An audio player: plays one clip at a time on a mixer channel of its own,
// so players sound together while a new play on the same player cuts off the
// clip it was playing. Deactivating or disabling it stops it. Without a
// device (or for a clip without samples) a play lasts the clip's length on
// the virtual clock, Time::time.
class AudioSource : public Component {
  public:
    AudioSource();
    ~AudioSource() override;

    std::shared_ptr<AudioClip> clip; // what Play plays
    bool loop = false;               // read when a play starts

    // Starts `clip` from its beginning and records the play (Audio::PlayLog).
    // Nothing is played, and a line is logged, when there is no clip or the
    // player is disabled or on an inactive object.
    void Play();
    void Stop();
    // From Play until the clip has ended (never, when looping) or Stop.
    bool IsPlaying() const;

    float Volume() const { return volume; }
    // 0 (silent) to 1 (full), clamped; applies to a clip already playing.
    void SetVolume(float value);
    // A second factor on the volume, 0 to 1, clamped: a fade kept apart from
    // the volume its owner chose, such as music held down under speech.
    float Gain() const { return gain; }
    void SetGain(float value);
    bool IsMuted() const { return muted; }
    void SetMute(bool value);
    // What the mixer is given: volume times gain, or 0 while muted.
    float Level() const { return muted ? 0 : volume * gain; }

    int Channel() const { return channel; }

  protected:
    void OnDisable() override;

  private:
    friend class Audio;

    // Starts the current play on the mixer, when there is a device and the
    // clip has samples; false (logged, stopped) when the mixer refuses it.
    bool StartOnDevice();
    // A play going on the clock alone goes on the device that has opened.
    void MoveOntoDevice();
    void ApplyVolume() const;
    // The current play is a streamed clip and the mixer still plays it for
    // this player (a later streamed play elsewhere takes the stream over).
    bool HasMusic() const;

    const int channel;
    float volume = 1;
    float gain = 1;
    bool muted = false;
    std::shared_ptr<AudioClip> playing; // the clip of the current play
    bool playingLoop = false;
    bool onDevice = false; // the current play is on the mixer, not only on the clock
    double startTime = 0;
};
