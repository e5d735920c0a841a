/*
 * Estimates pitch by comparing short overlapping frames with delayed copies of themselves.
 * PitchTrack rejects quiet or weakly repeating frames, picks a repeat lag for the others and turns
 * it into Hz. MedianPitch reduces that track to one number, which a few wrong frames hardly move.
 * A sound shorter than one frame gives an empty track and a median of 0.
 */
#include "synth/PitchEstimate.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace synth {
namespace {

constexpr double frameSeconds = 0.04;
constexpr double hopSeconds = 0.01;
constexpr double voicedCorrelation = 0.6; // a weaker best peak is noise or silence
constexpr double quietRms = 1e-3;

// The normalised autocorrelation of `frame` at `lag`: 1 for a perfect repeat.
double Correlation(const float* frame, std::size_t length, std::size_t lag) {
    double cross = 0, energyA = 0, energyB = 0;
    // A longer lag leaves fewer pairs to compare, so both energies are summed over just the
    // samples that take part. That keeps results for different lags comparable.
    for (std::size_t i = 0; i + lag < length; ++i) {
        cross += static_cast<double>(frame[i]) * frame[i + lag];
        energyA += static_cast<double>(frame[i]) * frame[i];
        energyB += static_cast<double>(frame[i + lag]) * frame[i + lag];
    }
    return energyA > 0 && energyB > 0 ? cross / std::sqrt(energyA * energyB) : 0;
}

} // namespace

std::vector<PitchPoint> PitchTrack(const Sound& sound, double lowestHz, double highestHz) {
    const auto frame = static_cast<std::size_t>(frameSeconds * sound.sampleRate);
    const auto hop = static_cast<std::size_t>(hopSeconds * sound.sampleRate);
    const auto shortestLag = static_cast<std::size_t>(sound.sampleRate / highestHz);
    // Capping the lag at half a frame leaves at least half of it to compare. At 22050 Hz a frame
    // is 882 samples and the cap 441, so 70 Hz, at lag 315, still fits.
    const auto longestLag =
        std::min(frame / 2, static_cast<std::size_t>(sound.sampleRate / lowestHz));
    std::vector<PitchPoint> track;
    for (std::size_t start = 0; start + frame <= sound.samples.size(); start += hop) {
        const float* f = sound.samples.data() + start;
        // The point goes in as unvoiced first, so the early exits below still leave an entry for
        // this frame.
        track.push_back({(start + frame / 2.0) / sound.sampleRate, 0});
        double energy = 0;
        for (std::size_t i = 0; i < frame; ++i)
            energy += static_cast<double>(f[i]) * f[i];
        if (std::sqrt(energy / frame) < quietRms) continue;
        // The extra entries let the peak test read lag + 1 at the longest lag.
        std::vector<double> correlations(longestLag + 2, 0.0);
        for (std::size_t lag = shortestLag; lag <= longestLag + 1; ++lag)
            correlations[lag] = Correlation(f, frame, lag);
        // The first lag whose peak comes close to the best one: taking the
        // shortest strong period avoids reporting an octave too low.
        const double best = *std::max_element(correlations.begin(), correlations.end());
        if (best < voicedCorrelation) continue;
        for (std::size_t lag = shortestLag + 1; lag <= longestLag; ++lag) {
            const double c = correlations[lag];
            // A tone with a period of 100 samples also matches at 200, so the first local peak
            // within 90% of the best is taken. If none qualifies, the frame stays at 0 Hz.
            if (c < 0.9 * best || c < correlations[lag - 1] || c < correlations[lag + 1]) continue;
            // A parabola through the peak and its neighbours finds it between samples.
            const double left = correlations[lag - 1], right = correlations[lag + 1];
            const double curve = left - 2 * c + right;
            // Neighbours 0.8 and 0.84 around a peak of 0.9 give a curve of -0.16 and an offset of
            // 0.125, so lag 100 becomes 100.125.
            const double offset = curve < 0 ? 0.5 * (left - right) / curve : 0;
            track.back().hz = sound.sampleRate / (static_cast<double>(lag) + offset);
            break;
        }
    }
    return track;
}

double MedianPitch(const Sound& sound, double lowestHz, double highestHz) {
    std::vector<double> pitches;
    for (const PitchPoint& point : PitchTrack(sound, lowestHz, highestHz))
        if (point.hz > 0) pitches.push_back(point.hz);
    if (pitches.empty()) return 0;
    // Only the middle element needs its sorted place. For an even count it is the upper middle:
    // 100, 110, 120 and 130 give 120.
    std::nth_element(pitches.begin(), pitches.begin() + pitches.size() / 2, pitches.end());
    return pitches[pitches.size() / 2];
}

} // namespace synth
