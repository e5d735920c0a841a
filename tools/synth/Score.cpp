/*
 * Turns note text into timed notes and mixes whole tunes into a Track. ParseNotes walks the tokens
 * with a running beat, handing pitches and lengths to the small parsers, which throw on bad input.
 * AddTune converts beats to seconds, renders the notes and adds them with the drum hits.
 * RenderLoop does this on a track of fixed length, so late tails wrap to the start.
 */
#include "synth/Score.h"

#include "synth/Scale.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>

namespace synth {
namespace {

[[noreturn]] void Bad(std::string_view token, const char* why) {
    throw std::invalid_argument("note '" + std::string(token) + "': " + why);
}

int ParsePitch(std::string_view pitch, std::string_view token) {
    // Semitones above C, because octave numbers change at C: A and B are the highest letters of
    // their octave.
    static constexpr int letterSteps[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (pitch.empty() || pitch[0] < 'A' || pitch[0] > 'G') Bad(token, "a pitch is A to G");
    int semitone = letterSteps[pitch[0] - 'A'];
    std::size_t at = 1;
    if (at < pitch.size() && (pitch[at] == '#' || pitch[at] == 'b')) {
        semitone += pitch[at] == '#' ? 1 : -1;
        ++at;
    }
    int octave = 0;
    const auto [end, error] =
        std::from_chars(pitch.data() + at, pitch.data() + pitch.size(), octave);
    if (error != std::errc() || end != pitch.data() + pitch.size() || at == pitch.size())
        Bad(token, "a pitch ends with its octave");
    // C4 gives 12 * 5 + 0 = 60 and Bb3 gives 12 * 4 + 10 = 58. A flat may cross the octave: Cb4 is
    // 59, the same as B3.
    return 12 * (octave + 1) + semitone;
}

double ParseBeats(std::string_view text, std::string_view token) {
    double beats = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), beats);
    if (error != std::errc() || end != text.data() + text.size() || beats <= 0)
        Bad(token, "the length is a positive number of beats");
    return beats;
}

} // namespace

std::vector<Note> ParseNotes(std::string_view text) {
    std::vector<Note> notes;
    double beat = 0;
    // The length carries over from rests as well as notes: in "C4:2 r:1 E4" the E4 starts at beat
    // 3 and lasts 1.
    double beats = 1;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = text.find_first_not_of(" \t\n", at);
        if (start == std::string_view::npos) break;
        const std::size_t end = std::min(text.find_first_of(" \t\n", start), text.size());
        const std::string_view token = text.substr(start, end - start);
        at = end;
        if (token == "|") continue;
        const std::size_t colon = token.find(':');
        const std::string_view pitches = token.substr(0, colon);
        if (colon != std::string_view::npos) beats = ParseBeats(token.substr(colon + 1), token);
        if (pitches != "r") {
            // The <= gives an empty pitch one pass, so "C4+" and ":1" are rejected by ParsePitch
            // instead of passing unnoticed.
            for (std::size_t from = 0; from <= pitches.size();) {
                const std::size_t plus = std::min(pitches.find('+', from), pitches.size());
                notes.push_back(
                    {beat, beats, ParsePitch(pitches.substr(from, plus - from), token)});
                from = plus + 1;
            }
        }
        // Advancing once per token, after its pitches, makes the notes of a chord start together.
        beat += beats;
    }
    return notes;
}

std::vector<double> EveryBeat(double first, double step, double end) {
    std::vector<double> beats;
    // The step must be positive or the loop would not end. From 0.5 by 1 to 32 gives 32 beats, the
    // last at 31.5.
    for (double beat = first; beat < end; beat += step)
        beats.push_back(beat);
    return beats;
}

void AddTune(Track& track, const Tune& tune, double startSeconds) {
    const double spb = tune.SecondsPerBeat();
    // Notes are rendered at the track's rate because Track adds sample for sample. The clips in
    // hits must already have that rate.
    const int rate = track.Mix().sampleRate;
    for (const Part& part : tune.parts)
        for (const Note& note : part.notes)
            track.Add(startSeconds + note.beat * spb,
                      part.instrument.Play(MidiFrequency(note.midi), note.beats * spb, rate),
                      part.gain);
    for (const Hits& hits : tune.hits)
        for (double beat : hits.beats)
            track.Add(startSeconds + beat * spb, hits.clip, hits.gain);
}

Sound RenderLoop(const Tune& tune, int sampleRate) {
    // Adding 0.5 rounds to the nearest sample. A tune of 0 beats gives length 0, which Track
    // treats as open and growing.
    Track track(sampleRate, static_cast<std::size_t>(tune.Seconds() * sampleRate + 0.5));
    AddTune(track, tune, 0);
    return track.Mix();
}

} // namespace synth
