#include "synth/AlphabetSong.h"
#include "synth/Loudness.h"
#include "synth/PitchEstimate.h"
#include "synth/Scale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

namespace song = synth::song;

TEST(AlphabetSongTest, LettersComeInOrderOnRisingBeats) {
    const auto& letters = song::Letters();
    for (std::size_t i = 0; i < letters.size(); ++i) {
        EXPECT_EQ(letters[i].letter, static_cast<char>('A' + i));
        if (i > 0) {
            EXPECT_DOUBLE_EQ(letters[i].beat, letters[i - 1].beat + letters[i - 1].beats);
        }
    }
}

// Clips of every length, from far too short to far too long for their beat.
TEST(AlphabetSongTest, TimingsRiseInsideTheSongWhateverTheClipLengths) {
    for (double seconds : {0.05, 0.3, 0.6, 2.0}) {
        const auto timings = song::Timings(std::vector<double>(26, seconds));
        ASSERT_EQ(timings.size(), 26u);
        for (std::size_t i = 0; i < timings.size(); ++i) {
            EXPECT_EQ(timings[i].letter, static_cast<char>('A' + i));
            EXPECT_GT(timings[i].end, timings[i].start) << timings[i].letter;
            EXPECT_LE(timings[i].end - timings[i].start, seconds + 1e-9) << timings[i].letter;
            if (i + 1 < timings.size()) {
                EXPECT_LT(timings[i].end, timings[i + 1].start) << timings[i].letter;
            }
        }
        EXPECT_GT(timings.front().start, 0.0);
        EXPECT_LT(timings.back().end, song::Seconds());
    }
    EXPECT_THROW(song::Timings(std::vector<double>(25, 0.3)), std::invalid_argument);
}

TEST(AlphabetSongTest, RenderPlacesEachClipsFirstSoundOnItsBeat) {
    // A short click for every letter, right at the clip's start or after a
    // lead-in of quiet breath: the song is loudest just after each beat.
    for (const int leadIn : {0, 1300}) {
        SCOPED_TRACE(leadIn);
        std::vector<float> samples(static_cast<std::size_t>(leadIn), 0.001f);
        samples.resize(samples.size() + 220, 0.8f);
        const std::vector<synth::Sound> clicks(26, synth::Sound{22050, samples});
        const synth::Sound sung = song::Render(clicks, 22050);
        EXPECT_NEAR(sung.Seconds(), song::Seconds(), 0.001);
        EXPECT_LT(synth::PeakDb(sung), 0.0);
        const auto timings = song::Timings(std::vector<double>(26, 0.01));
        for (const auto& timing : timings) {
            const std::size_t at = sung.SampleAt(timing.start);
            float before = 0, during = 0;
            // A sample's rounding either side of the beat is on it.
            for (std::size_t i = at - 200; i < at - 2; ++i)
                before = std::max(before, std::abs(sung.samples[i]));
            for (std::size_t i = at - 2; i < at + 200; ++i)
                during = std::max(during, std::abs(sung.samples[i]));
            EXPECT_GT(during, 2 * before) << timing.letter;
        }
    }
}

// A spoken letter's pitch falls; a sung one holds its note.
TEST(AlphabetSongTest, SingingHoldsAFallingClipOnItsNoteAndFitsItInItsBeat) {
    synth::Sound clip{22050, {}};
    double phase = 0;
    for (int i = 0; i < 22050 * 0.6; ++i) {
        const double hz = 190 - 50 * i / (22050 * 0.6); // 190 Hz down to 140 Hz
        phase += 2 * std::numbers::pi * hz / 22050;
        clip.samples.push_back(
            static_cast<float>(0.2 * std::sin(phase) + 0.1 * std::sin(2 * phase)));
    }
    for (const char name : {'L', 'W'}) { // an eighth note to fit into, and a long note
        const song::SungLetter& letter = song::Letters()[static_cast<std::size_t>(name - 'A')];
        const synth::Sound sung = song::Sing(clip, letter);
        EXPECT_LE(sung.Seconds(), std::min(clip.Seconds(), song::SlotSeconds(letter)) + 0.01)
            << name;
        EXPECT_GT(sung.Seconds(), 0.5 * std::min(clip.Seconds(), song::SlotSeconds(letter)))
            << name;
        int onNote = 0, voiced = 0;
        for (const synth::PitchPoint& point : synth::PitchTrack(sung)) {
            if (point.hz <= 0) continue;
            ++voiced;
            const double cents = 1200 * std::log2(point.hz / synth::MidiFrequency(letter.midi));
            if (std::abs(cents) < 50) ++onNote;
        }
        EXPECT_GT(voiced, 10) << name;
        EXPECT_GE(onNote, voiced * 8 / 10) << name;
    }
}

} // namespace
