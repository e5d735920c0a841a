#pragma once
#include <cstddef>
#include <vector>

namespace synth {

// A mono sound: samples in -1..1 at a fixed rate.
struct Sound {
    int sampleRate = 22050;
    std::vector<float> samples;

    double Seconds() const { return static_cast<double>(samples.size()) / sampleRate; }
    std::size_t SampleAt(double seconds) const {
        return static_cast<std::size_t>(seconds * sampleRate + 0.5);
    }
};

} // namespace synth
