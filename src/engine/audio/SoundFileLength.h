#pragma once
#include <optional>
#include <string>

// Length in seconds of a WAV or OGG Vorbis file, read from its headers
// without decoding it: a WAV's data size over its byte rate, an OGG's last
// granule position (its count of samples) over its sample rate. Nothing when
// the file is missing or neither kind.
std::optional<double> SoundFileLength(const std::string& path);
