#pragma once
#include "synth/Sound.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace synth {

// 16-bit PCM WAV files. Writing rounds every sample to 16 bits (values past
// full scale are clamped); reading takes 16-bit PCM, mono or several
// channels (mixed down to mono). Errors throw std::runtime_error.
std::vector<std::uint8_t> EncodeWav(const Sound& sound);
Sound DecodeWav(const std::vector<std::uint8_t>& bytes);

void WriteWav(const std::filesystem::path& path, const Sound& sound);
Sound ReadWav(const std::filesystem::path& path);

} // namespace synth
