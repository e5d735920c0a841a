/*
 * Checks the WAV writer and reader against each other and against the bytes of the format. The
 * header tests read fields at fixed offsets with the small helpers below, so a mistake shared by
 * encoder and decoder would still show. The other tests send samples through memory and through a
 * file on disk, then damage a good file in several ways and expect the decoder to throw.
 */
#include "synth/WavFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <unistd.h>
#include <vector>

namespace {

using synth::Sound;

// Builds the value from little-endian bytes. The top byte is widened to unsigned before the shift,
// because 128 or more shifted by 24 would not fit a signed int.
std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

std::uint16_t U16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

std::string Tag(const std::vector<std::uint8_t>& b, std::size_t at) {
    return std::string(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at) + 4);
}

struct HeaderCase {
    int sampleRate;
    std::size_t samples;
};

class WavHeaderTest : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(WavHeaderTest, DescribesMono16BitPcm) {
    const auto [rate, count] = GetParam();
    const auto bytes = synth::EncodeWav(Sound{rate, std::vector<float>(count, 0.25f)});
    // Two bytes a sample: 12345 samples make 24690 data bytes and a file of 24734.
    const std::uint32_t dataSize = static_cast<std::uint32_t>(2 * count);
    ASSERT_EQ(bytes.size(), 44 + dataSize);
    EXPECT_EQ(Tag(bytes, 0), "RIFF");
    // The RIFF size leaves out the tag and the size field itself, 8 bytes, hence 36 rather than
    // 44.
    EXPECT_EQ(U32(bytes, 4), 36 + dataSize);
    EXPECT_EQ(Tag(bytes, 8), "WAVE");
    EXPECT_EQ(Tag(bytes, 12), "fmt ");
    EXPECT_EQ(U32(bytes, 16), 16u);
    EXPECT_EQ(U16(bytes, 20), 1); // PCM
    EXPECT_EQ(U16(bytes, 22), 1); // mono
    EXPECT_EQ(U32(bytes, 24), static_cast<std::uint32_t>(rate));
    EXPECT_EQ(U32(bytes, 28), static_cast<std::uint32_t>(2 * rate)); // bytes a second
    EXPECT_EQ(U16(bytes, 32), 2);                                    // bytes a frame
    EXPECT_EQ(U16(bytes, 34), 16);                                   // bits a sample
    EXPECT_EQ(Tag(bytes, 36), "data");
    EXPECT_EQ(U32(bytes, 40), dataSize);
}

// No samples gives a bare header, and a single sample is the smallest data block.
INSTANTIATE_TEST_SUITE_P(Sizes, WavHeaderTest,
                         ::testing::Values(HeaderCase{22050, 0}, HeaderCase{22050, 1},
                                           HeaderCase{44100, 44100}, HeaderCase{8000, 12345}));

TEST(WavFileTest, SamplesRoundTripTo16BitsAndClampAtFullScale) {
    const Sound sound{22050, {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 1.7f, -3.0f, 0.00002f}};
    const auto bytes = synth::EncodeWav(sound);
    // Sample 3 is 1.0 and sits at byte 50; sample 6, below, is -3.0 at byte 56. Clamping is
    // symmetric, so the lowest value is -32767, not -32768.
    EXPECT_EQ(static_cast<std::int16_t>(U16(bytes, 44 + 2 * 3)), 32767);
    EXPECT_EQ(static_cast<std::int16_t>(U16(bytes, 44 + 2 * 6)), -32767);
    const Sound back = synth::DecodeWav(bytes);
    EXPECT_EQ(back.sampleRate, 22050);
    // The last input, 0.00002, is smaller than one 16-bit step of about 0.00003, so 0 is within
    // the tolerance.
    const std::vector<float> expected = {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 1.0f, -1.0f, 0.0f};
    ASSERT_EQ(back.samples.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(back.samples[i], expected[i], 1.0 / 32767) << "sample " << i;
}

TEST(WavFileTest, ReadsWhatItWritesThroughAFile) {
    // Neither folder under the temporary directory has been made here, so writing has to create
    // both.
    const auto path = std::filesystem::temp_directory_path() /
                      ("wavfile-test-" + std::to_string(getpid())) / "deeper" / "tone.wav";
    Sound tone{11025, {}};
    for (int i = 0; i < 1000; ++i)
        tone.samples.push_back(static_cast<float>((i % 50) / 50.0 - 0.5));
    synth::WriteWav(path, tone);
    const Sound back = synth::ReadWav(path);
    // Two levels up from the file is this test's own folder, not the shared temporary directory.
    // Removing it before the checks means a failed one leaves nothing behind.
    std::filesystem::remove_all(path.parent_path().parent_path());
    EXPECT_EQ(back.sampleRate, 11025);
    ASSERT_EQ(back.samples.size(), tone.samples.size());
    EXPECT_NEAR(back.samples[49], tone.samples[49], 1.0 / 32767);
}

TEST(WavFileTest, RejectsWhatIsNotA16BitPcmWave) {
    auto bytes = synth::EncodeWav(Sound{22050, {0.1f, 0.2f}});
    // Each case damages a fresh copy, so only one thing is wrong at a time.
    auto notRiff = bytes;
    notRiff[0] = 'X';
    EXPECT_THROW(synth::DecodeWav(notRiff), std::runtime_error);
    auto eightBit = bytes;
    // Byte 34 is the low byte of the bits a sample, 16 in a good file.
    eightBit[34] = 8;
    EXPECT_THROW(synth::DecodeWav(eightBit), std::runtime_error);
    auto cut = bytes;
    cut.resize(44 + 1); // the data block says 4 bytes, one is there
    EXPECT_THROW(synth::DecodeWav(cut), std::runtime_error);
    EXPECT_THROW(synth::ReadWav("/nonexistent/clip.wav"), std::runtime_error);
}

} // namespace
