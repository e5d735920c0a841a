#pragma once
#include "synth/Sound.h"

// The game's sound effects, each made from nothing but the synthesiser.
namespace synth::effects {

Sound Clap(int sampleRate);     // four hand claps, a little uneven, each a double slap
Sound Button(int sampleRate);   // a soft rising pop with a faint bell tone
Sound CardTurn(int sampleRate); // a swish of noise sweeping from low to high
Sound Ding(int sampleRate);     // one bright bell note
// Chime `step` (0 to 7) of the writing game: bell notes rising on the major
// pentatonic scale from C5.
Sound Chime(int sampleRate, int step);
Sound WinFanfare(int sampleRate); // a horn call ending on a full chord
Sound WinSparkle(int sampleRate); // a rising run of bells onto a shining chord
// The answer cues: heard at the very moment of a child's answer, so short
// and soft enough to sit under the spoken praise or regret that follows.
Sound WrongBoing(int sampleRate);   // a gentle spring: a round tone sagging and wobbling down
Sound RightSparkle(int sampleRate); // three quick bright bells going up, with a shimmer

// The frequency of chime `step`.
double ChimeFrequency(int step);

} // namespace synth::effects
