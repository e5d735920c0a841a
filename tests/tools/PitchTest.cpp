/*
 * Tests the pitch finder on made-up signals, then uses it to check the chimes. Voiced tones must
 * give their fundamental, while silence and noise must give 0. The chime steps are compared with
 * the pentatonic scale as numbers first, and then each rendered chime is measured by ear, so to
 * speak, with the same pitch finder.
 */
#include "synth/Effects.h"
#include "synth/PitchEstimate.h"
#include "synth/Scale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// `seconds` of a tone at `hz` whose second harmonic is stronger than its
// fundamental, as in many voices, which tempts a pitch finder an octave up.
synth::Sound Voiced(double hz, double seconds) {
    synth::Sound sound{22050, {}};
    // Half a second at 22050 gives 11025 samples.
    for (int i = 0; i < seconds * sound.sampleRate; ++i) {
        const double t = static_cast<double>(i) / sound.sampleRate;
        const double w = 2 * std::numbers::pi * hz * t;
        sound.samples.push_back(static_cast<float>(0.2 * std::sin(w) + 0.35 * std::sin(2 * w) +
                                                   0.15 * std::sin(3 * w)));
    }
    return sound;
}

TEST(PitchEstimateTest, FindsTheFundamentalOfAVoicedTone) {
    // One percent is far tighter than an octave slip: 220 Hz reported for the 110 Hz tone would
    // miss by 110 against an allowance of 1.1.
    for (double hz : {110.0, 165.0, 220.0, 392.0})
        EXPECT_NEAR(synth::MedianPitch(Voiced(hz, 0.5)), hz, 0.01 * hz) << hz;
}

TEST(PitchEstimateTest, SilenceAndNoiseHaveNoPitch) {
    EXPECT_EQ(synth::MedianPitch(synth::Sound{22050, std::vector<float>(11025, 0.0f)}), 0);
    synth::Sound noise{22050, {}};
    // A fixed seed makes the noise the same on every run, and unsigned arithmetic wraps around by
    // definition.
    unsigned state = 12345;
    for (int i = 0; i < 11025; ++i) {
        state = state * 1103515245u + 12345u;
        // The remainder runs from 0 to 1999, which maps to -1.0 up to 0.999.
        noise.samples.push_back(static_cast<float>((state >> 8) % 2000) / 1000.0f - 1.0f);
    }
    EXPECT_EQ(synth::MedianPitch(noise), 0);
}

TEST(ChimeTest, EightNotesRiseOnTheMajorPentatonicScaleFromC5) {
    // C5 D5 E5 G5 A5 C6 D6 E6
    const double expected[] = {523.25, 587.33, 659.26, 783.99, 880.00, 1046.50, 1174.66, 1318.51};
    const auto scale = synth::MajorPentatonic(72, 8);
    ASSERT_EQ(scale.size(), 8u);
    for (int step = 0; step < 8; ++step) {
        EXPECT_NEAR(scale[static_cast<std::size_t>(step)], expected[step], 0.01) << step;
        EXPECT_DOUBLE_EQ(synth::effects::ChimeFrequency(step),
                         scale[static_cast<std::size_t>(step)]);
    }
    // Valid steps are 0 to 7, so 8 is the first one past the end.
    EXPECT_THROW(synth::effects::ChimeFrequency(8), std::out_of_range);
}

TEST(ChimeTest, EachChimeSoundsItsNote) {
    for (int step = 0; step < 8; ++step) {
        const synth::Sound chime = synth::effects::Chime(22050, step);
        // The range 400 to 1500 takes in all eight notes, from 523.25 to 1318.51 Hz.
        const double hz = synth::MedianPitch(chime, 400, 1500);
        EXPECT_NEAR(hz, synth::effects::ChimeFrequency(step), 0.01 * hz) << "chime " << step + 1;
    }
}

} // namespace
