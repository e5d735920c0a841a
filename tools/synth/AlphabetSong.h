#pragma once
#include "synth/Score.h"
#include "synth/Sound.h"

#include <array>
#include <vector>

// The alphabet song: the traditional tune (the one of "Twinkle, twinkle,
// little star"), C major, with the 26 letter names sung on its beats over
// soft chords, then the last line played once more without words.
namespace synth::song {

constexpr double beatsPerMinute = 96;
constexpr double leadInBeats = 1; // a pickup note before A
constexpr int letterCount = 26;

struct SungLetter {
    char letter;
    double beat;  // from the first letter
    double beats; // how long until the next letter
    int midi;     // the note it is sung on
};

// A letter's place in the finished song, in seconds.
struct LetterTiming {
    char letter;
    double start;
    double end;
};

const std::array<SungLetter, letterCount>& Letters();

double SecondsPerBeat();
double Seconds(); // the whole song, with the ring of its last chord
double StartSeconds(const SungLetter& letter);
// The longest a letter may last so that it ends before the next one.
double SlotSeconds(const SungLetter& letter);

// The chords, bass and the tune on bells; the last line on the flute.
Tune Accompaniment(int sampleRate);

// Where each letter is sung, given the length of each sung clip (A first):
// from its beat for the clip's length, cut at its slot.
std::vector<LetterTiming> Timings(const std::vector<double>& clipSeconds);

// The song: the accompaniment with the sung clips (A first, each already on
// its note and no longer than its slot) placed so that each one's first
// sound falls on its beat.
Sound Render(const std::vector<Sound>& sungClips, int sampleRate);

// A letter-name clip made to sing `letter`: shifted from its own median
// pitch to the letter's note and, when longer than its slot, sped up to fit.
Sound Sing(const Sound& clip, const SungLetter& letter);

} // namespace synth::song
