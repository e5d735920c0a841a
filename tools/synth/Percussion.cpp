/*
 * Synthesises drum hits sample by sample, each as a source multiplied by an envelope. The clap and
 * the shaker filter white noise, while the kick is a sine with a falling pitch. Noise, filters and
 * phase are created anew in each call, so one hit does not affect the next.
 */
#include "synth/Percussion.h"

#include "synth/Biquad.h"
#include "synth/Noise.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth::percussion {

std::vector<float> Clap(int sampleRate, std::uint32_t seed, double tone) {
    constexpr double burstGap = 0.0095; // the palms meet over a few ms
    constexpr double burstDecay = 0.0025;
    constexpr double tailDecay = 0.04;
    Noise noise(seed);
    Biquad body = Biquad::BandPass(tone, 1.3, sampleRate);
    Biquad air = Biquad::HighPass(2.5 * tone, 0.7, sampleRate);
    std::vector<float> out(static_cast<std::size_t>(0.3 * sampleRate));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        double envelope = 0;
        for (int burst = 0; burst < 3; ++burst) {
            // The bursts start at 0, 9.5 and 19 ms. When the second begins, the first has fallen
            // to e^-3.8, about 2%, so they are heard apart. The tail below starts together with
            // the third.
            const double since = t - burst * burstGap;
            if (since >= 0) envelope += std::exp(-since / burstDecay);
        }
        const double sinceTail = t - 2 * burstGap;
        if (sinceTail >= 0) envelope += 0.8 * std::exp(-sinceTail / tailDecay);
        envelope *= std::min(1.0, t / 0.001); // a millisecond's rise instead of a step
        const float x = static_cast<float>(envelope) * noise.Next();
        out[i] = body.Process(x) + 0.35f * air.Process(x);
    }
    return out;
}

std::vector<float> Shaker(int sampleRate, std::uint32_t seed) {
    Noise noise(seed);
    Biquad high = Biquad::HighPass(6000, 0.8, sampleRate);
    std::vector<float> out(static_cast<std::size_t>(0.08 * sampleRate));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        // The product of rise and decay starts at 0 and peaks near 7 ms at about 0.56. By the end
        // of the 80 ms buffer it is down to about 1%, so the cut is faint.
        const double envelope = (1 - std::exp(-t / 0.004)) * std::exp(-t / 0.018);
        out[i] = high.Process(static_cast<float>(envelope) * noise.Next());
    }
    return out;
}

std::vector<float> SoftKick(int sampleRate) {
    std::vector<float> out(static_cast<std::size_t>(0.3 * sampleRate));
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double frequency = 50 + 60 * std::exp(-t / 0.04);
        // The phase is summed step by step because the frequency changes: multiplying the current
        // frequency by t would bend the sweep. It runs from 110 Hz through about 72 Hz at 40 ms
        // towards 50 Hz.
        phase += 2 * std::numbers::pi * frequency / sampleRate;
        const double envelope = (1 - std::exp(-t / 0.003)) * std::exp(-t / 0.09);
        out[i] = static_cast<float>(envelope * std::sin(phase));
    }
    return out;
}

} // namespace synth::percussion
