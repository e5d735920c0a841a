#pragma once
#include "synth/Instrument.h"
#include "synth/Sound.h"
#include "synth/Track.h"

#include <string_view>
#include <vector>

namespace synth {

struct Note {
    double beat;  // start, in beats from the start of the part
    double beats; // length
    int midi;     // pitch as a MIDI note number (60 = C4)
};

// Reads a line of notes played one after another. Tokens are separated by
// spaces: a pitch and a length in beats ("C4:1", "F#5:0.5", "Bb3:2"), a chord
// ("C4+E4+G4:2"), a rest ("r:1"); a token without ":length" keeps the length
// of the one before (the first one's default is 1). "|" marks a bar line
// and is skipped. Throws std::invalid_argument naming a bad token.
std::vector<Note> ParseNotes(std::string_view text);

// The beats first, first + step, ... before `end`: where a drum repeats.
std::vector<double> EveryBeat(double first, double step, double end);

// One instrument's notes.
struct Part {
    Instrument instrument;
    float gain;
    std::vector<Note> notes;
};

// A fixed sound struck on the given beats (drums).
struct Hits {
    std::vector<float> clip;
    float gain;
    std::vector<double> beats;
};

struct Tune {
    double beatsPerMinute = 120;
    double beats = 0; // the length of a loop: it starts again after that
    std::vector<Part> parts = {};
    std::vector<Hits> hits = {};

    double SecondsPerBeat() const { return 60.0 / beatsPerMinute; }
    double Seconds() const { return beats * SecondsPerBeat(); }
};

// Plays the tune into the track from `startSeconds` on.
void AddTune(Track& track, const Tune& tune, double startSeconds);

// The tune as a seamless loop exactly its length long: the tails of its last
// notes are wrapped around to its start, so the end joins the start.
Sound RenderLoop(const Tune& tune, int sampleRate);

} // namespace synth
