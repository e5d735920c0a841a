#pragma once
#include "synth/Sound.h"

namespace synth {

// Levels in dB relative to full scale; -inf for silence.
double PeakDb(const Sound& sound);
double RmsDb(const Sound& sound);

// Scales the sound so its RMS level is `rmsDb`, or less when that would put
// its peak above `peakCeilingDb`. A silent sound stays silent.
void SetLoudness(Sound& sound, double rmsDb, double peakCeilingDb);

} // namespace synth
