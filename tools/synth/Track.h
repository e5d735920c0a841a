#pragma once
#include "synth/Sound.h"

#include <cstddef>
#include <vector>

namespace synth {

// A mixing buffer. An open track grows to hold whatever is added to it; a
// looping track has a fixed length and wraps what is added past its end
// around to its start, so notes that ring over the loop point fade out over
// the loop's first bars, as they would when the loop plays again and again.
class Track {
  public:
    // An open track.
    explicit Track(int sampleRate) : sound{sampleRate, {}}, loopLength(0) {}
    // A looping track of `length` samples.
    Track(int sampleRate, std::size_t length)
        : sound{sampleRate, std::vector<float>(length)}, loopLength(length) {}

    // Adds `clip` times `gain`, its first sample at sample `at`.
    void Add(std::size_t at, const std::vector<float>& clip, float gain);
    void Add(double atSeconds, const std::vector<float>& clip, float gain) {
        Add(sound.SampleAt(atSeconds), clip, gain);
    }

    const Sound& Mix() const { return sound; }

  private:
    Sound sound;
    std::size_t loopLength; // 0 for an open track
};

} // namespace synth
