#pragma once
#include "synth/Score.h"

// The game's background music: soft, cheerful tunes of eight to sixteen
// bars that loop without a seam.
namespace synth::tunes {

Tune BackgroundOne(int sampleRate); // marimba over plucked chords, C major, 4/4
Tune BackgroundTwo(int sampleRate); // a flute waltz, F major, 3/4
Tune MainMenu(int sampleRate);      // bells and a music box over a pad, G major, 4/4

} // namespace synth::tunes
