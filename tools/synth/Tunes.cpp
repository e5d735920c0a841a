/*
 * Composes the tunes as data: strings of notes go through ParseNotes, Comp spells out the chord
 * accompaniment, and drum clips are rendered at the given sample rate. The parts of a tune run
 * side by side from beat 0, so their lengths must each add up to its beats. A shorter part would
 * leave a gap before the loop repeats, and notes past the end would wrap onto the start.
 */
#include "synth/Tunes.h"

#include "synth/Instruments.h"
#include "synth/Percussion.h"

#include <string>

namespace synth::tunes {
namespace {

// Bars of accompaniment, one for each chord: the bar pattern with every "X"
// replaced by that bar's chord.
std::string Comp(const std::string& pattern, std::initializer_list<std::string> chords) {
    std::string out;
    for (const std::string& chord : chords) {
        std::string bar = pattern;
        // The search resumes behind the inserted chord, so its text is not scanned again. The
        // pattern "r:1 X:1" with "C4+E4" becomes "r:1 C4+E4:1".
        for (std::size_t at = bar.find('X'); at != std::string::npos;
             at = bar.find('X', at + chord.size()))
            bar.replace(at, 1, chord);
        out += bar + " | ";
    }
    return out;
}

} // namespace

Tune BackgroundOne(int sampleRate) {
    // Eight bars of four beats make the 32 beats, 20 s at 96 beats a minute. A length holds across
    // bar lines until another is given, which is why the bar after "A5:2" begins with "A5:1".
    const char* melody = "E5:1 G5 C6 G5 | A5 C6 A5 E5 | F5 A5 G5:0.5 F5 E5:1 | D5 G5 B4 D5 | "
                         "E5:0.5 F5 G5:1 E5 C5 | C5 E5 A5:2 | A5:1 G5 F5 A5 | "
                         "G5:1.5 F5:0.5 D5:1 B4";
    // One chord for each bar, so the count must match the melody's bars.
    const std::initializer_list<std::string> chords = {"C4+E4+G4", "A3+C4+E4", "A3+C4+F4",
                                                       "G3+B3+D4", "C4+E4+G4", "A3+C4+E4",
                                                       "A3+C4+F4", "G3+B3+D4"};
    const char* bass = "C3:2 G2 | A2 E2 | F2 C3 | G2 D3 | C3 G2 | A2 E2 | F2 C3 | G2 D3";
    constexpr double beats = 32;
    // ParseNotes only views the temporary string from Comp, which is fine because the notes hold
    // numbers and no text. The shaker falls between the beats at 0.5, 1.5 and so on, the kick on
    // every second beat from 0.
    return {.beatsPerMinute = 96,
            .beats = beats,
            .parts = {{instruments::Marimba(), 0.55f, ParseNotes(melody)},
                      {instruments::Pluck(), 0.16f, ParseNotes(Comp("r:1 X:1 r:1 X:1", chords))},
                      {instruments::Bass(), 0.5f, ParseNotes(bass)}},
            .hits = {{percussion::Shaker(sampleRate, 3), 0.12f, EveryBeat(0.5, 1, beats)},
                     {percussion::SoftKick(sampleRate), 0.35f, EveryBeat(0, 2, beats)}}};
}

Tune BackgroundTwo(int sampleRate) {
    // Sixteen bars of three beats make 48 beats, again 20 s at 144 beats a minute.
    const char* melody = "A4:2 C5:1 | F5:2 E5:0.5 D5 | D5:2 Bb4:1 | C5:3 | "
                         "G4:2 Bb4:1 | E5:2 D5:0.5 C5 | C5:2 A4:1 | F4:3 | "
                         "F4:1 A4 D5 | F5:2 E5:0.5 D5 | D5:1 F5 D5 | Bb4:3 | "
                         "Bb4:1 D5 G5 | E5:2 C5:1 | A4:1 C5 F5 | E5:1.5 D5:0.5 C5:1";
    const std::initializer_list<std::string> chords = {
        "A3+C4+F4",  "A3+C4+F4",  "Bb3+D4+F4", "A3+C4+F4", "G3+Bb3+E4", "G3+Bb3+E4",
        "A3+C4+F4",  "A3+C4+F4",  "A3+D4+F4",  "A3+D4+F4", "Bb3+D4+F4", "Bb3+D4+F4",
        "G3+Bb3+D4", "G3+Bb3+E4", "A3+C4+F4",  "G3+Bb3+E4"};
    const char* bass = "F2:1 r:2 | C3:1 r:2 | Bb2:1 r:2 | F2:1 r:2 | C3:1 r:2 | G2:1 r:2 | "
                       "F2:1 r:2 | C3:1 r:2 | D3:1 r:2 | A2:1 r:2 | Bb2:1 r:2 | F2:1 r:2 | "
                       "G2:1 r:2 | C3:1 r:2 | F2:1 r:2 | C3:1 r:2";
    constexpr double beats = 48;
    // Flute and music box parse the same melody, so a change to it keeps them in unison. The
    // shaker starts at beat 1 and also sounds on the first beat of the later bars.
    return {.beatsPerMinute = 144,
            .beats = beats,
            .parts = {{instruments::Flute(), 0.3f, ParseNotes(melody)},
                      {instruments::MusicBox(), 0.12f, ParseNotes(melody)},
                      {instruments::Pluck(), 0.15f, ParseNotes(Comp("r:1 X:1 X:1", chords))},
                      {instruments::Bass(), 0.5f, ParseNotes(bass)}},
            .hits = {{percussion::Shaker(sampleRate, 5), 0.08f, EveryBeat(1, 1, beats)}}};
}

// There are no drum clips to render here, so the sample rate is not needed.
Tune MainMenu(int) {
    const char* melody = "B5:1.5 A5:0.5 G5:1 D5 | E5:1 G5 B5:2 | C6:1.5 B5:0.5 A5:1 G5 | "
                         "A5:2 F#5:1 D5 | G5:1 B5 D6:1.5 B5:0.5 | G5:1 E5 B4:2 | "
                         "C5:1 E5 G5 C6 | B5:1 A5 F#5 A5";
    // Four bars of eight half beats make 16 beats, so the string is played twice to fill 32. Its
    // closing bar mark and space keep the last note of one copy apart from the first of the next.
    const std::string arpeggios = "G4:0.5 B4 D5 B4 G5 D5 B4 D5 | E4 G4 B4 G4 E5 B4 G4 B4 | "
                                  "C4 E4 G4 E4 C5 G4 E4 G4 | D4 F#4 A4 F#4 D5 A4 F#4 A4 | ";
    // The chords hold for a whole bar: the length 4 is given once and carries through to the end.
    const char* pad = "G3+B3+D4:4 | E3+G3+B3 | C3+E3+G3 | D3+F#3+A3 | "
                      "G3+B3+D4 | E3+G3+B3 | C3+E3+G3 | D3+F#3+A3";
    const char* bass = "G2:4 | E2 | C2 | D2 | G2 | E2 | C2 | D2";
    return {.beatsPerMinute = 90,
            .beats = 32,
            .parts = {{instruments::Bell(), 0.35f, ParseNotes(melody)},
                      {instruments::MusicBox(), 0.14f, ParseNotes(arpeggios + arpeggios)},
                      {instruments::Pad(), 0.1f, ParseNotes(pad)},
                      {instruments::Bass(), 0.45f, ParseNotes(bass)}}};
}

} // namespace synth::tunes
