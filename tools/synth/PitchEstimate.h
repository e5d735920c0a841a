#pragma once
#include "synth/Sound.h"

#include <vector>

namespace synth {

// The fundamental frequency of one frame of a sound.
struct PitchPoint {
    double seconds; // the middle of the frame
    double hz;      // 0 where the frame is silent or unvoiced
};

// The pitch every 10 ms, from frames of 40 ms: the shortest lag whose
// normalised autocorrelation peak comes close to the best one between
// `lowestHz` and `highestHz`, when that best one is clear enough to be voiced.
std::vector<PitchPoint> PitchTrack(const Sound& sound, double lowestHz = 70,
                                   double highestHz = 500);

// The median pitch in Hz of the voiced frames of a sound, 0 when none is.
double MedianPitch(const Sound& sound, double lowestHz = 70, double highestHz = 500);

} // namespace synth
