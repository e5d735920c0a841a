#pragma once
#include <vector>

namespace synth {

// Equal temperament with A4 (MIDI note 69) at 440 Hz.
double MidiFrequency(double midiNote);

// `count` rising notes of the major pentatonic scale (steps 0, 2, 4, 7 and 9
// semitones of each octave) from `rootMidiNote`, as frequencies.
std::vector<double> MajorPentatonic(int rootMidiNote, int count);

} // namespace synth
