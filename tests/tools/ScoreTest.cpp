#include "synth/Score.h"
#include "synth/Catalogue.h"
#include "synth/Instruments.h"
#include "synth/Tunes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

using synth::Note;

TEST(ParseNotesTest, ReadsPitchesLengthsChordsAndRests) {
    const auto notes = synth::ParseNotes("C4:1 F#5:0.5 Bb3 | r:2 A4+C5:1.5 G-1:1");
    const std::vector<Note> expected = {{0, 1, 60},   {1, 0.5, 78}, {1.5, 0.5, 58},
                                        {4, 1.5, 69}, {4, 1.5, 72}, {5.5, 1, 7}};
    ASSERT_EQ(notes.size(), expected.size());
    for (std::size_t i = 0; i < notes.size(); ++i) {
        EXPECT_DOUBLE_EQ(notes[i].beat, expected[i].beat) << "note " << i;
        EXPECT_DOUBLE_EQ(notes[i].beats, expected[i].beats) << "note " << i;
        EXPECT_EQ(notes[i].midi, expected[i].midi) << "note " << i;
    }
}

TEST(ParseNotesTest, RejectsMalformedTokens) {
    for (const char* bad : {"H4:1", "C:1", "C4:0", "C4:-1", "C4:x", "C4x:1", "C4+:1", "c4:1"})
        EXPECT_THROW(synth::ParseNotes(bad), std::invalid_argument) << bad;
}

// A tune whose last note rings well past the loop point.
synth::Tune RingingTune() {
    return {.beatsPerMinute = 120,
            .beats = 4,
            .parts = {{synth::instruments::Bell(), 0.5f, synth::ParseNotes("C5:1 E5 G5 C6:1")},
                      {synth::instruments::Pad(), 0.3f, synth::ParseNotes("r:2 C4+G4:2")}}};
}

TEST(LoopTest, EqualsTheTuneHeardAgainAndAgain) {
    const synth::Tune tune = RingingTune();
    const int rate = 8000;
    const synth::Sound loop = synth::RenderLoop(tune, rate);
    const std::size_t length = loop.samples.size();
    ASSERT_EQ(length, 16000u);
    // Played three times end to end, the middle pass has the tails of the
    // pass before it: that is what every pass of a loop sounds like.
    synth::Track played(rate);
    for (int pass = 0; pass < 3; ++pass)
        synth::AddTune(played, tune, pass * tune.Seconds());
    const std::vector<float>& heard = played.Mix().samples;
    ASSERT_GE(heard.size(), 3 * length);
    float worst = 0;
    for (std::size_t i = 0; i < length; ++i)
        worst = std::max(worst, std::abs(loop.samples[i] - heard[length + i]));
    EXPECT_LT(worst, 1e-5f);
    // The wrapped tails make the start anything but silent.
    EXPECT_GT(std::abs(loop.samples[10]), 1e-3f);
}

// The step from the last sample back to the first is no bigger than the
// steps inside the loop, and no note runs past the loop's end.
TEST(LoopTest, GameLoopsJoinWithoutAClick) {
    using MakeTune = synth::Tune (*)(int);
    const std::pair<const char*, MakeTune> loops[] = {{"background_1", synth::tunes::BackgroundOne},
                                                      {"background_2", synth::tunes::BackgroundTwo},
                                                      {"mainmenu", synth::tunes::MainMenu}};
    for (const auto& [name, tune] : loops) {
        const synth::Tune t = tune(synth::gameSampleRate);
        EXPECT_GE(t.Seconds(), 20.0) << name;
        EXPECT_LE(t.Seconds(), 40.0) << name;
        for (const synth::Part& part : t.parts)
            for (const Note& note : part.notes)
                EXPECT_LE(note.beat + note.beats, t.beats) << name;
        const auto& s = synth::RenderLoop(t, synth::gameSampleRate).samples;
        std::vector<float> steps;
        for (std::size_t i = 1; i < s.size(); ++i)
            steps.push_back(std::abs(s[i] - s[i - 1]));
        std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
        EXPECT_LE(std::abs(s.front() - s.back()), steps[steps.size() * 99 / 100]) << name;
    }
}

} // namespace
