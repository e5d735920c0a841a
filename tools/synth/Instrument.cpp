/*
 * Renders a note additively in three stages: the buffer length is settled first, then the partials
 * are summed into it as sines, and a last pass shapes the sum with the attack and release curves.
 * Nothing is kept between calls.
 */
#include "synth/Instrument.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {
namespace {

constexpr double twoPi = 2 * std::numbers::pi;
constexpr double silenceFactor = 9.2; // e^-9.2 is about -80 dB

// 0 to 1 along a raised cosine, for attacks and releases without a click.
double Ease(double x) {
    return x >= 1 ? 1 : x <= 0 ? 0 : 0.5 - 0.5 * std::cos(std::numbers::pi * x);
}

} // namespace

std::vector<float> Instrument::Play(double frequency, double seconds, int sampleRate) const {
    double length = seconds + release;
    const bool rings =
        std::all_of(partials.begin(), partials.end(), [](const Partial& p) { return p.decay > 0; });
    if (rings) {
        double longest = 0;
        for (const Partial& p : partials)
            longest = std::max(longest, p.decay);
        // A note of decaying partials stops early once its slowest one is inaudible: with attack
        // 0.002 and a longest decay of 0.8 the cap is 0.002 + 9.2 * 0.8 = 7.362 s. One sustained
        // partial turns the cap off.
        length = std::min(length, attack + silenceFactor * longest);
    }
    const auto count = static_cast<std::size_t>(length * sampleRate);
    std::vector<float> out(count, 0.0f);
    const double nyquistGuard = 0.45 * sampleRate;
    for (const Partial& p : partials) {
        const double f = frequency * p.ratio;
        // A sine above half the sample rate would fold back as a false lower tone. At 22050 Hz
        // partials from 9922.5 Hz up are dropped.
        if (f >= nyquistGuard) continue;
        // Vibrato as phase modulation: the same as swinging the frequency by
        // vibratoDepth at vibratoRate, without accumulating phase.
        const double swing = vibratoDepth * f / vibratoRate;
        for (std::size_t i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / sampleRate;
            const double level = p.decay > 0 ? p.amplitude * std::exp(-t / p.decay) : p.amplitude;
            const double wobble =
                swing * Ease((t - vibratoDelay) / 0.3) * std::sin(twoPi * vibratoRate * t);
            out[i] += static_cast<float>(level * std::sin(twoPi * f * t + wobble));
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double rise = attack > 0 ? Ease(t / attack) : 1;
        // Ease stays 0 until the note's length has passed, so the fade starts there. With no
        // release the comparison gives 1 or 0, a plain cut.
        const double fall = release > 0 ? 1 - Ease((t - seconds) / release) : t < seconds;
        out[i] = static_cast<float>(out[i] * rise * fall);
    }
    return out;
}

} // namespace synth
