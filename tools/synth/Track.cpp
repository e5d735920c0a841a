/*
 * Mixes clips by adding them onto what is already there, so the order of calls hardly matters.
 */
#include "synth/Track.h"

namespace synth {

void Track::Add(std::size_t at, const std::vector<float>& clip, float gain) {
    std::vector<float>& mix = sound.samples;
    if (loopLength == 0) {
        if (mix.size() < at + clip.size()) mix.resize(at + clip.size(), 0.0f);
        for (std::size_t i = 0; i < clip.size(); ++i)
            mix[at + i] += gain * clip[i];
        return;
    }
    // In a loop of 1000 samples, a clip of 300 added at 900 puts its last 200 at 0 to 199.
    for (std::size_t i = 0; i < clip.size(); ++i)
        mix[(at + i) % loopLength] += gain * clip[i];
}

} // namespace synth
