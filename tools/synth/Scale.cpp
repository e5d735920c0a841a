/*
 * Turns MIDI note numbers into frequencies and builds a pentatonic scale from them.
 */
#include "synth/Scale.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace synth {

double MidiFrequency(double midiNote) {
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12);
}

std::vector<double> MajorPentatonic(int rootMidiNote, int count) {
    constexpr std::array<int, 5> steps = {0, 2, 4, 7, 9};
    std::vector<double> notes;
    // A negative count would become a huge size, so it is reserved as 0 and yields no notes.
    notes.reserve(static_cast<size_t>(std::max(count, 0)));
    // From root 60, i = 6 is one octave plus steps[1], note 74.
    for (int i = 0; i < count; ++i)
        notes.push_back(MidiFrequency(rootMidiNote + 12 * (i / 5) + steps[i % 5]));
    return notes;
}

} // namespace synth
