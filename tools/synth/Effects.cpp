/*
 * Renders each effect on an open track, either by adding bell notes, claps or a short score, or by
 * computing a waveform sample by sample. Every effect then passes through Finish, which sets the
 * overall level, so the gains inside an effect only balance its layers against each other. Noise
 * seeds are fixed, so renders at one sample rate repeat exactly.
 */
#include "synth/Effects.h"

#include "synth/Biquad.h"
#include "synth/Instruments.h"
#include "synth/Loudness.h"
#include "synth/Noise.h"
#include "synth/Percussion.h"
#include "synth/Scale.h"
#include "synth/Score.h"
#include "synth/Track.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace synth::effects {
namespace {

constexpr double effectRmsDb = -16;
constexpr double effectPeakDb = -3;
constexpr int chimeRoot = 72; // C5
constexpr int chimeCount = 8;

Sound Finish(Track& track, double rmsDb = effectRmsDb) {
    Sound sound = track.Mix();
    SetLoudness(sound, rmsDb, effectPeakDb);
    return sound;
}

} // namespace

Sound Clap(int sampleRate) {
    Track track(sampleRate);
    constexpr double tones[] = {1350, 1500, 1250, 1420};
    for (int i = 0; i < 4; ++i) {
        // Odd claps come 12 ms late, so the four start at 0, 0.282, 0.54 and 0.822 s.
        const double at = 0.27 * i + (i % 2 == 1 ? 0.012 : 0); // people never clap quite evenly
        // Steps of two leave seed + 1 free for the second slap, so all eight slaps use different
        // noise.
        const auto seed = static_cast<std::uint32_t>(101 + 2 * i);
        track.Add(at, percussion::Clap(sampleRate, seed, tones[i]), 1.0f);
        track.Add(at + 0.006, percussion::Clap(sampleRate, seed + 1, 1.2 * tones[i]), 0.6f);
    }
    return Finish(track, -18);
}

Sound Button(int sampleRate) {
    constexpr double toneHz = 1318.5; // E6
    std::vector<float> pop(static_cast<std::size_t>(0.2 * sampleRate));
    double phase = 0;
    for (std::size_t i = 0; i < pop.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        // Glides from 420 Hz towards 940 Hz; after 20 ms it has reached about 749 Hz.
        const double frequency = 420 + 520 * (1 - std::exp(-t / 0.02));
        // The phase is summed step by step because the frequency changes; multiplying the current
        // frequency by t would bend the pitch wrongly.
        phase += 2 * std::numbers::pi * frequency / sampleRate;
        // Starting from zero avoids a click at the first sample.
        const double rise = 1 - std::exp(-t / 0.002);
        const double tone =
            0.15 * std::exp(-t / 0.05) * std::sin(2 * std::numbers::pi * toneHz * t);
        pop[i] = static_cast<float>(rise * (std::exp(-t / 0.028) * std::sin(phase) + tone));
    }
    Track track(sampleRate);
    // The explicit size_t picks the sample-index overload of Add; a plain 0 would be ambiguous
    // with the one taking seconds.
    track.Add(std::size_t{0}, pop, 1.0f);
    return Finish(track);
}

Sound CardTurn(int sampleRate) {
    constexpr double length = 0.34;
    Noise noise(7);
    Biquad band = Biquad::BandPass(600, 0.9, sampleRate);
    std::vector<float> swish(static_cast<std::size_t>(length * sampleRate));
    for (std::size_t i = 0; i < swish.size(); ++i) {
        const double x = static_cast<double>(i) / swish.size();
        // The centre rises eightfold, from 600 Hz to nearly 4800 Hz, passing about 1697 Hz
        // halfway. Retune keeps the filter's state, so the sweep runs on without restarting the
        // filter.
        if (i % 16 == 0) band.Retune(Biquad::BandPass(600 * std::pow(8.0, x), 0.9, sampleRate));
        // Swells fast and fades slower, like a card cutting the air.
        const double envelope = std::pow(std::sin(std::numbers::pi * std::pow(x, 0.7)), 2);
        swish[i] = band.Process(static_cast<float>(envelope) * noise.Next());
    }
    Track track(sampleRate);
    track.Add(std::size_t{0}, swish, 1.0f);
    return Finish(track);
}

Sound Ding(int sampleRate) {
    Track track(sampleRate);
    track.Add(std::size_t{0}, instruments::Bell().Play(MidiFrequency(88), 0.3, sampleRate), 1.0f);
    return Finish(track);
}

double ChimeFrequency(int step) {
    // Checked before the cast below, which would turn a negative step into a huge index.
    if (step < 0 || step >= chimeCount) throw std::out_of_range("a chime is 0 to 7");
    // Five notes fill an octave, so step 5 is C6 (note 84) and step 7 is E6 (note 88).
    return MajorPentatonic(chimeRoot, chimeCount)[static_cast<std::size_t>(step)];
}

Sound Chime(int sampleRate, int step) {
    Track track(sampleRate);
    track.Add(std::size_t{0}, instruments::Bell().Play(ChimeFrequency(step), 0.1, sampleRate),
              1.0f);
    return Finish(track);
}

Sound WinFanfare(int sampleRate) {
    // All parts count from beat 0, so opening rests line them up: the last horn note, the lower
    // horns, the final bass note and the second kick meet at beat 3, 1.2 s in. Changing a length
    // in the melody means changing those rests too.
    const Tune tune{
        .beatsPerMinute = 150,
        .parts = {{instruments::Horn(), 0.5f,
                   ParseNotes("G4:0.333 G4 G4 C5:0.75 G4:0.25 C5:0.5 E5 G5:2")},
                  {instruments::Horn(), 0.3f, ParseNotes("r:3 C4+E4:2")},
                  {instruments::Bass(), 0.6f, ParseNotes("r:1 C3:1.5 G2:0.5 C3:2")},
                  {instruments::Bell(), 0.25f, ParseNotes("r:3.25 C6:0.25 E6 G6 C7:1")}},
        .hits = {{percussion::SoftKick(sampleRate), 0.5f, {1, 3}}}};
    Track track(sampleRate);
    AddTune(track, tune, 0);
    return Finish(track);
}

Sound WinSparkle(int sampleRate) {
    // Eight quarter-beat notes bring the marimba to its G6 at beat 2 (0.75 s), together with the
    // bell chord and bass. The pad enters a quarter beat earlier because it swells slowly.
    const Tune tune{
        .beatsPerMinute = 160,
        .parts = {{instruments::Marimba(), 0.45f, ParseNotes("C5:0.25 D5 E5 G5 A5 C6 D6 E6 G6:1")},
                  {instruments::Bell(), 0.35f, ParseNotes("r:2 C6+E6+G6:2")},
                  {instruments::Pad(), 0.25f, ParseNotes("r:1.75 C4+E4+G4+C5:2.5")},
                  {instruments::Bass(), 0.5f, ParseNotes("r:2 C3:2")}}};
    Track track(sampleRate);
    AddTune(track, tune, 0);
    return Finish(track);
}

Sound WrongBoing(int sampleRate) {
    constexpr double length = 0.42;
    std::vector<float> spring(static_cast<std::size_t>(length * sampleRate));
    double phase = 0;
    for (std::size_t i = 0; i < spring.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        // The pitch sags from G4 towards D4 while a spring-like wobble of
        // 11 Hz dies away: a soft "boing", never a buzzer.
        const double sag = 392 - 98 * (1 - std::exp(-t / 0.12));
        const double wobble =
            1 + 0.06 * std::exp(-t / 0.15) * std::sin(2 * std::numbers::pi * 11 * t);
        // The wobble scales the frequency, by up to 6%, and not the level, so it has to enter
        // through the phase.
        phase += 2 * std::numbers::pi * sag * wobble / sampleRate;
        const double rise = 1 - std::exp(-t / 0.004);
        const double fall = std::exp(-t / 0.16);
        // A touch of the octave keeps it round but audible on small speakers.
        spring[i] =
            static_cast<float>(rise * fall * (std::sin(phase) + 0.25 * std::sin(2 * phase)));
    }
    Track track(sampleRate);
    track.Add(std::size_t{0}, spring, 1.0f);
    return Finish(track, -19);
}

Sound RightSparkle(int sampleRate) {
    Track track(sampleRate);
    constexpr int notes[] = {88, 91, 96}; // E6, G6, C7
    // Notes start 55 ms apart and ring over one another; the last is the loudest.
    for (int i = 0; i < 3; ++i)
        track.Add(0.055 * i, instruments::Bell().Play(MidiFrequency(notes[i]), 0.12, sampleRate),
                  i == 2 ? 1.0f : 0.7f);
    // A quiet high shimmer of filtered noise under the bells.
    Noise noise(29);
    Biquad high = Biquad::HighPass(6000, 0.7, sampleRate);
    std::vector<float> shimmer(static_cast<std::size_t>(0.35 * sampleRate));
    for (std::size_t i = 0; i < shimmer.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        // The decay is applied before the filter, and the 0.12 already makes the shimmer quiet,
        // hence its gain of 1 below.
        shimmer[i] = high.Process(static_cast<float>(0.12 * std::exp(-t / 0.1)) * noise.Next());
    }
    track.Add(std::size_t{0}, shimmer, 1.0f);
    return Finish(track, -17);
}

} // namespace synth::effects
