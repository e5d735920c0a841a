#pragma once
#include <vector>

namespace synth {

// One sine component of an instrument's tone.
struct Partial {
    double ratio;     // its frequency over the note's
    double amplitude; // its level at the start
    double decay;     // seconds to fall to 1/e of it; 0 for a sustained partial
};

// An additive instrument: a note is a sum of partials under an attack and a
// release. Percussive instruments (every partial decaying) ring on after the
// note's length until they die away or the release ends them.
struct Instrument {
    std::vector<Partial> partials;
    double attack = 0.005;      // seconds from silence to full level
    double release = 0.1;       // seconds of fade after the note's length
    double vibratoDepth = 0;    // frequency swing, as a fraction of the frequency
    double vibratoRate = 5.5;   // swings a second
    double vibratoDelay = 0.25; // seconds before the vibrato comes in

    // The samples of one note: `seconds` long plus its release.
    std::vector<float> Play(double frequency, double seconds, int sampleRate) const;
};

} // namespace synth
