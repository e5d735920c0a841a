/*
 * Plays two scripts for the parents' corner through a MenuRun, then reads the live SoundManager to
 * see that the settings script reached both audio sources; the conversion of numbers to words is
 * checked directly, with no menu.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/store/Store.h"
#include "menu/MenuRun.h"
#include "parent/NumberWords.h"
#include "presentation/SoundManager.h"

namespace {

TEST(ParentGate, OnlyAHoldAndTheNumbersInOrderOpenTheCorner) {
    MenuRun run(Gender::BOY, 0);
    EXPECT_EQ(run.RunScript("parent_gate.txt"), 0) << run.errors();
}

TEST(ParentGate, TheSettingsAreKeptAndHeardAtOnce) {
    MenuRun run(Gender::BOY, 0);
    EXPECT_EQ(run.RunScript("parent_settings.txt"), 0) << run.errors();
    run.Frames(0.1);
    const SoundManager& sound = *SoundManager::Instance;
    // The duck is in decibels, so 10^(dB/20) makes it a factor on the 0.8 volume: -20 dB would
    // leave 0.08.
    EXPECT_NEAR(sound.backgroundAudio->Gain(), 0.8f * std::pow(10.0f, sound.MusicDuckDb() / 20),
                1e-4);
    EXPECT_FLOAT_EQ(sound.audioSource->Gain(), 1);
}

TEST(ParentGate, NumbersAreWrittenAsAnAdultReadsThem) {
    // Covers hyphenated pairs, a bare ten, a teen, and hundreds with and without a remainder.
    const std::pair<int, const char*> cases[] = {{21, "twenty-one"},
                                                 {40, "forty"},
                                                 {99, "ninety-nine"},
                                                 {13, "thirteen"},
                                                 {306, "three hundred and six"},
                                                 {700, "seven hundred"}};
    for (const auto& [n, words] : cases)
        EXPECT_EQ(NumberWords(n), words);
}

} // namespace
