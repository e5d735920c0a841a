#pragma once
#include "synth/Instrument.h"

// The instruments of the game's music and effects: soft, round tones that
// sit well under a voice.
namespace synth::instruments {

Instrument Bell();     // a small bright bell with slightly stretched partials
Instrument MusicBox(); // a tine struck softly: a clear tone that dies quickly
Instrument Marimba();  // a wooden bar: the fundamental and its tuned overtones
Instrument Pluck();    // a soft plucked string for chords
Instrument Bass();     // a round plucked bass
Instrument Flute();    // a breathy sustained tone with a little vibrato
Instrument Pad();      // two slightly detuned soft organ tones, slow to swell
Instrument Horn();     // a mellow brass tone for fanfares

} // namespace synth::instruments
