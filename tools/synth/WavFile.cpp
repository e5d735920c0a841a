/*
 * Converts between mono float samples and the bytes of a 16-bit WAV file. Encoding appends a fixed
 * 44-byte header and then the samples to one byte vector, low byte first. Decoding walks the
 * blocks by offset: a format block must set the channel count before the data block can be read,
 * and the first data block ends the walk. WriteWav and ReadWav put file handling around these two,
 * which work purely in memory.
 */
#include "synth/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace synth {
namespace {

constexpr int bytesPerSample = 2;

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void PutU16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xff));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(tag[i]));
}

std::uint32_t U32At(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    if (at + 4 > bytes.size()) throw std::runtime_error("WAV: the file is cut short");
    // The top byte is widened before its shift because a promoted byte of 0x80 or more would not
    // fit a signed int after moving up 24 bits.
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
           static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

std::uint16_t U16At(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    if (at + 2 > bytes.size()) throw std::runtime_error("WAV: the file is cut short");
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

// Running past the end gives false instead of throwing, so an empty or tiny file is reported as
// not being RIFF WAVE.
bool TagAt(const std::vector<std::uint8_t>& bytes, std::size_t at, const char* tag) {
    return at + 4 <= bytes.size() && std::memcmp(bytes.data() + at, tag, 4) == 0;
}

} // namespace

std::vector<std::uint8_t> EncodeWav(const Sound& sound) {
    const auto dataSize = static_cast<std::uint32_t>(sound.samples.size() * bytesPerSample);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataSize);
    PutTag(out, "RIFF");
    // Counts everything after this field: 4 for WAVE, 24 for the format block, 8 for the data
    // header, then the samples. For 100 samples dataSize is 200, this is 236 and the whole file is
    // 244 bytes.
    PutU32(out, 36 + dataSize);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16); // size of the format block
    PutU16(out, 1);  // PCM
    PutU16(out, 1);  // mono
    PutU32(out, static_cast<std::uint32_t>(sound.sampleRate));
    PutU32(out, static_cast<std::uint32_t>(sound.sampleRate * bytesPerSample)); // bytes a second
    PutU16(out, bytesPerSample);                                                // bytes a frame
    PutU16(out, 8 * bytesPerSample);
    PutTag(out, "data");
    PutU32(out, dataSize);
    for (float sample : sound.samples) {
        // Clamping comes first because 1.5 would scale to about 49150, beyond what 16 bits hold.
        // Full scale maps to 32767 and -32767, so -32768 is never written.
        const float scaled = std::clamp(sample, -1.0f, 1.0f) * 32767.0f;
        const auto value = static_cast<std::int16_t>(std::lround(scaled));
        PutU16(out, static_cast<std::uint16_t>(value));
    }
    return out;
}

Sound DecodeWav(const std::vector<std::uint8_t>& bytes) {
    if (!TagAt(bytes, 0, "RIFF") || !TagAt(bytes, 8, "WAVE"))
        throw std::runtime_error("WAV: not a RIFF WAVE file");
    int channels = 0;
    Sound sound;
    // Starts after RIFF, its size and WAVE, and needs 8 bytes for a block's tag and size. Blocks
    // with other tags are stepped over.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint32_t size = U32At(bytes, at + 4);
        const std::size_t body = at + 8;
        if (body + size > bytes.size()) throw std::runtime_error("WAV: a block is cut short");
        if (TagAt(bytes, at, "fmt ")) {
            if (U16At(bytes, body) != 1 || U16At(bytes, body + 14) != 16)
                throw std::runtime_error("WAV: only 16-bit PCM is read");
            channels = U16At(bytes, body + 2);
            sound.sampleRate = static_cast<int>(U32At(bytes, body + 4));
        } else if (TagAt(bytes, at, "data")) {
            // Also catches a format block that states zero channels, which would divide by zero
            // below.
            if (channels == 0) throw std::runtime_error("WAV: the data comes before its format");
            // Whole frames only: 10 bytes of stereo give 10 / 4 = 2 frames and the last 2 bytes
            // are dropped.
            const std::size_t frames = size / (bytesPerSample * channels);
            sound.samples.resize(frames);
            for (std::size_t f = 0; f < frames; ++f) {
                float sum = 0;
                for (int c = 0; c < channels; ++c) {
                    const auto raw = static_cast<std::int16_t>(
                        U16At(bytes, body + (f * channels + c) * bytesPerSample));
                    // Dividing by 32768 keeps -32768 at exactly -1. Since encoding multiplies by
                    // 32767, a written 1.0 reads back as about 0.99997.
                    sum += raw / 32768.0f;
                }
                sound.samples[f] = sum / channels;
            }
            return sound;
        }
        // A block of 5 bytes moves on by 6.
        at = body + size + (size & 1); // blocks are padded to an even size
    }
    throw std::runtime_error("WAV: no data block");
}

void WriteWav(const std::filesystem::path& path, const Sound& sound) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    const std::vector<std::uint8_t> bytes = EncodeWav(sound);
    // Binary mode stops platforms that translate line ends from altering sample bytes that equal a
    // newline.
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

Sound ReadWav(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file),
                                          std::istreambuf_iterator<char>()};
    try {
        return DecodeWav(bytes);
    } catch (const std::runtime_error& error) {
        // DecodeWav sees only bytes, so the path is added here to tell which file was bad.
        throw std::runtime_error(path.string() + ": " + error.what());
    }
}

} // namespace synth
