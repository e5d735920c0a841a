/*
 * Measures a sound's peak and RMS level in dB and rescales it in place with a single gain, so its
 * dynamics are unchanged.
 */
#include "synth/Loudness.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace synth {
namespace {

double ToDb(double amplitude) {
    return amplitude > 0 ? 20 * std::log10(amplitude) : -std::numeric_limits<double>::infinity();
}

} // namespace

double PeakDb(const Sound& sound) {
    float peak = 0;
    for (float s : sound.samples)
        peak = std::max(peak, std::abs(s));
    return ToDb(peak);
}

double RmsDb(const Sound& sound) {
    double sum = 0;
    for (float s : sound.samples)
        sum += static_cast<double>(s) * s;
    return sound.samples.empty() ? ToDb(0) : ToDb(std::sqrt(sum / sound.samples.size()));
}

void SetLoudness(Sound& sound, double rmsDb, double peakCeilingDb) {
    const double peak = PeakDb(sound);
    // Silence measures -inf, which would make the gain infinite and turn zero samples into NaN.
    if (!std::isfinite(peak)) return;
    // The smaller gain wins: from RMS -30 and peak -6, a target of -20 and a ceiling of -1 allow
    // min(10, 5) = 5 dB.
    const double gainDb = std::min(rmsDb - RmsDb(sound), peakCeilingDb - peak);
    const auto gain = static_cast<float>(std::pow(10.0, gainDb / 20));
    for (float& s : sound.samples)
        s *= gain;
}

} // namespace synth
