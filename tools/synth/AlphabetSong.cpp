#include "synth/AlphabetSong.h"

#include "synth/Instruments.h"
#include "synth/Loudness.h"
#include "synth/Percussion.h"
#include "synth/PitchEstimate.h"
#include "synth/Scale.h"
#include "synth/Sox.h"
#include "synth/Track.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace synth::song {
namespace {

constexpr double songBeats = 48;    // three lines of four bars
constexpr double ringSeconds = 1.6; // the last chord dies away
constexpr double letterGap = 0.04;  // silence kept between two letters
constexpr double edgeFade = 0.01;

// The sung notes: the voice sits low (its own pitch is about E3), so the
// song is in C3.
constexpr int C = 48, D = 50, E = 52, F = 53, G = 55, A = 57;

// Chords a half bar each (the same on both lines that share a tune).
const char* const lineOneChords = "C C F C F C G C";
const char* const lineTwoChords = "C G C G C G C G";

std::string ChordNotes(char root) {
    switch (root) {
    case 'C':
        return "C4+E4+G4";
    case 'F':
        return "A3+C4+F4";
    default:
        return "G3+B3+D4"; // G
    }
}

std::string BassNote(char root) {
    return root == 'C' ? "C3" : root == 'F' ? "F2" : "G2";
}

// Sox bends ("start,cents,length", each start counted from the end of the
// bend before) that undo the rise and fall of a spoken pitch `track`, so
// the voice holds its median pitch like a sung note. Frames whose pitch is
// missing or far off the median (octave slips) keep the bend before them.
std::vector<std::string> HoldingBends(const std::vector<PitchPoint>& track, double median) {
    constexpr double stepSeconds = 0.04;
    constexpr double largestBend = 400; // cents
    std::vector<std::string> bends;
    if (median <= 0) return bends;
    double bent = 0, wanted = 0, idle = 0, from = 0;
    for (const PitchPoint& point : track) {
        if (point.seconds < from + stepSeconds && from > 0) continue;
        const bool usable = point.hz > 0 && std::abs(std::log2(point.hz / median)) < 0.5;
        if (usable)
            wanted = std::clamp(1200 * std::log2(median / point.hz), -largestBend, largestBend);
        const double length = point.seconds - from;
        from = point.seconds;
        const double change = std::round(wanted - bent);
        if (change == 0) { // sox refuses a bend of nothing
            idle += length;
            continue;
        }
        char bend[64];
        std::snprintf(bend, sizeof bend, "%.3f,%.0f,%.3f", idle, change, length);
        bends.emplace_back(bend);
        bent += change;
        idle = 0;
    }
    return bends;
}

// Fades the last `count` samples out along a straight line.
void FadeTail(std::vector<float>& samples, std::size_t count) {
    count = std::min(count, samples.size());
    for (std::size_t i = 0; i < count; ++i)
        samples[samples.size() - count + i] *= static_cast<float>(count - i) / count;
}

// Seconds before the clip's first sound: its first sample within 40 dB of
// its peak.
double LeadInSeconds(const Sound& clip) {
    float peak = 0;
    for (float sample : clip.samples)
        peak = std::max(peak, std::abs(sample));
    const auto first = std::find_if(clip.samples.begin(), clip.samples.end(),
                                    [&](float sample) { return std::abs(sample) >= 0.01f * peak; });
    return static_cast<double>(first - clip.samples.begin()) / clip.sampleRate;
}

// An oom-pah in each half bar: the bass on the first beat, the chord on the second.
void AddLine(const char* chords, std::string& bass, std::string& comp) {
    for (const char* c = chords; *c; ++c) {
        if (*c == ' ') continue;
        bass += BassNote(*c) + ":1 r:1 ";
        comp += "r:1 " + ChordNotes(*c) + ":1 ";
    }
}

} // namespace

const std::array<SungLetter, letterCount>& Letters() {
    static const std::array<SungLetter, letterCount> letters = {{
        // A B C D E F G
        {'A', 0, 1, C},
        {'B', 1, 1, C},
        {'C', 2, 1, G},
        {'D', 3, 1, G},
        {'E', 4, 1, A},
        {'F', 5, 1, A},
        {'G', 6, 2, G},
        // H I J K, L-M-N-O P (four quick ones)
        {'H', 8, 1, F},
        {'I', 9, 1, F},
        {'J', 10, 1, E},
        {'K', 11, 1, E},
        {'L', 12, 0.5, D},
        {'M', 12.5, 0.5, D},
        {'N', 13, 0.5, D},
        {'O', 13.5, 0.5, D},
        {'P', 14, 2, C},
        // Q R S, T U V
        {'Q', 16, 1, G},
        {'R', 17, 1, G},
        {'S', 18, 2, F},
        {'T', 20, 1, E},
        {'U', 21, 1, E},
        {'V', 22, 2, D},
        // dou-ble-you X, Y and Z
        {'W', 24, 3, G},
        {'X', 27, 1, F},
        {'Y', 28, 2, E},
        {'Z', 30, 2, D},
    }};
    return letters;
}

double SecondsPerBeat() {
    return 60 / beatsPerMinute;
}

double Seconds() {
    return (leadInBeats + songBeats) * SecondsPerBeat() + ringSeconds;
}

double StartSeconds(const SungLetter& letter) {
    return (leadInBeats + letter.beat) * SecondsPerBeat();
}

double SlotSeconds(const SungLetter& letter) {
    return letter.beats * SecondsPerBeat() - letterGap;
}

Tune Accompaniment(int sampleRate) {
    std::string bass = "G2:1 ", comp = "r:1 ";
    AddLine(lineOneChords, bass, comp);
    AddLine(lineTwoChords, bass, comp);
    AddLine(lineOneChords, bass, comp);
    bass += "C3:1"; // the closing chord, on the beat after the last bar
    comp += "C4+E4+G4+C5:1";
    // The tune two octaves above the voice, so the bells ring with it.
    const char* tune = "r:1 C5 C5 G5 G5 | A5 A5 G5:2 | F5:1 F5 E5 E5 | D5:0.5 D5 D5 D5 C5:2 | "
                       "G5:1 G5 F5:2 | E5:1 E5 D5:2 | G5:1 G5 F5 F5 | E5 E5 D5:2";
    const char* lastLine = "r:33 C5:1 C5 G5 G5 | A5 A5 G5:2 | F5:1 F5 E5 E5 | D5 D5 C5:3";
    return {.beatsPerMinute = beatsPerMinute,
            .beats = leadInBeats + songBeats,
            .parts = {{instruments::Bass(), 0.08f, ParseNotes(bass)},
                      {instruments::Pluck(), 0.045f, ParseNotes(comp)},
                      {instruments::MusicBox(), 0.06f, ParseNotes(tune)},
                      {instruments::Flute(), 0.16f, ParseNotes(lastLine)},
                      {instruments::Bell(), 0.08f, ParseNotes("G4:1")}},
            .hits = {{percussion::Shaker(sampleRate, 9), 0.03f,
                      EveryBeat(leadInBeats + 0.5, 1, leadInBeats + songBeats)}}};
}

std::vector<LetterTiming> Timings(const std::vector<double>& clipSeconds) {
    if (clipSeconds.size() != letterCount)
        throw std::invalid_argument("the song needs 26 letter clips");
    std::vector<LetterTiming> timings;
    for (std::size_t i = 0; i < letterCount; ++i) {
        const SungLetter& letter = Letters()[i];
        const double start = StartSeconds(letter);
        timings.push_back(
            {letter.letter, start, start + std::min(clipSeconds[i], SlotSeconds(letter))});
    }
    return timings;
}

Sound Render(const std::vector<Sound>& sungClips, int sampleRate) {
    std::vector<double> lengths;
    for (const Sound& clip : sungClips) {
        if (clip.sampleRate != sampleRate)
            throw std::invalid_argument("letter clips differ in rate");
        lengths.push_back(clip.Seconds());
    }
    const std::vector<LetterTiming> timings = Timings(lengths);
    Track track(sampleRate);
    AddTune(track, Accompaniment(sampleRate), 0);
    for (std::size_t i = 0; i < sungClips.size(); ++i) {
        std::vector<float> voice = sungClips[i].samples;
        const std::size_t fits = sungClips[i].SampleAt(timings[i].end - timings[i].start);
        if (voice.size() > fits) {
            voice.resize(fits);
            FadeTail(voice, sungClips[i].SampleAt(edgeFade));
        }
        // The letter clips start on a short silence; the sound, not the
        // silence, goes on the beat.
        track.Add(std::max(0.0, timings[i].start - LeadInSeconds(sungClips[i])), voice, 1.0f);
    }
    Sound sound = track.Mix();
    sound.samples.resize(sound.SampleAt(Seconds()));
    FadeTail(sound.samples, sound.SampleAt(ringSeconds));
    SetLoudness(sound, -18, -1);
    return sound;
}

Sound Sing(const Sound& clip, const SungLetter& letter) {
    const double pitch = MedianPitch(clip);
    const double cents = pitch > 0 ? 1200 * std::log2(MidiFrequency(letter.midi) / pitch) : 0;
    std::vector<std::string> effects = {"pitch", std::to_string(cents)};
    const std::vector<std::string> bends = HoldingBends(PitchTrack(clip), pitch);
    if (!bends.empty()) {
        effects.insert(effects.end(), {"bend", "-f", "50"});
        effects.insert(effects.end(), bends.begin(), bends.end());
    }
    const double slot = SlotSeconds(letter);
    if (clip.Seconds() > slot)
        effects.insert(effects.end(), {"tempo", "-s", std::to_string(clip.Seconds() / slot)});
    effects.insert(effects.end(),
                   {"fade", "q", std::to_string(edgeFade), "-0", std::to_string(edgeFade)});
    return ApplySox(clip, effects);
}

} // namespace synth::song
