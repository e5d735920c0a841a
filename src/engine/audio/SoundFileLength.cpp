/*
 * Works out how long a sound lasts from a few small reads of its file. SoundFileLength tells the
 * format by its first bytes, not by its extension, and passes the open stream to the reader for
 * WAV or OGG. Both readers fetch byte blocks with Read, check them with Tagged and take numbers
 * out with Little. A damaged or cut-off header ends in no result.
 */
#include "engine/audio/SoundFileLength.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <numeric>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// Reads a little-endian number, starting from its last and highest byte: 44 AC 00 00 gives 44100.
uint64_t Little(const unsigned char* p, int size) {
    uint64_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | p[i];
    return value;
}

Bytes Read(std::ifstream& in, uint64_t offset, uint64_t size) {
    Bytes bytes(size);
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
    // A read is all or nothing: one that runs past the end of the file returns no bytes, which
    // callers test for.
    if (!in) bytes.clear();
    return bytes;
}

bool Tagged(const Bytes& bytes, size_t at, const char* tag) {
    const size_t size = std::strlen(tag);
    return bytes.size() >= at + size && std::memcmp(bytes.data() + at, tag, size) == 0;
}

// RIFF chunks: "fmt " gives the byte rate, "data" the size of the samples
// (cut to what the file holds, for writers that leave it unset).
std::optional<double> WavLength(std::ifstream& in, uint64_t fileSize) {
    uint64_t byteRate = 0;
    // The first 12 bytes are the RIFF header; after it each chunk has a 4-byte tag and a 4-byte
    // size.
    for (uint64_t at = 12; at + 8 <= fileSize;) {
        const Bytes header = Read(in, at, 8);
        if (header.empty()) break;
        const uint64_t size = Little(&header[4], 4);
        if (Tagged(header, 0, "fmt ") && size >= 16) {
            const Bytes format = Read(in, at + 8, 16);
            if (format.empty()) break;
            byteRate = Little(&format[8], 4);
        } else if (Tagged(header, 0, "data")) {
            // The length needs the byte rate, so samples that come before any format chunk give no
            // result.
            if (byteRate == 0) break;
            // 441000 bytes at 176400 bytes per second last 2.5 seconds.
            return static_cast<double>(std::min(size, fileSize - at - 8)) / byteRate;
        }
        // Chunks are padded to an even size: one of 5 bytes moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return std::nullopt;
}

// The sample rate is in the identification packet on the first page; the
// last page, which ends at the end of the file, holds the final granule
// position. A page is at most 27 + 255 + 255 * 255 bytes long.
std::optional<double> OggLength(std::ifstream& in, uint64_t fileSize) {
    const Bytes first = Read(in, 0, std::min<uint64_t>(fileSize, 27 + 255 + 16));
    if (first.size() < 27) return std::nullopt;
    // Byte 26 counts the entries of the segment table that follows the 27-byte page header. With
    // one entry the packet starts at 28, and its sample rate lies 12 bytes further on.
    const size_t packet = 27 + first[26];
    if (!Tagged(first, packet, "\x01vorbis") || first.size() < packet + 16) return std::nullopt;
    const uint64_t rate = Little(&first[packet + 12], 4);
    if (rate == 0) return std::nullopt;

    const uint64_t tailSize = std::min<uint64_t>(fileSize, 27 + 255 + 255 * 255);
    const Bytes tail = Read(in, fileSize - tailSize, tailSize);
    // Searches backwards from the last place a page header fits. The index is signed so that it
    // can pass below 0 and end the loop, and a tail under 27 bytes skips it.
    for (std::ptrdiff_t at = std::ssize(tail) - 27; at >= 0; --at) {
        const size_t page = static_cast<size_t>(at);
        const size_t segmentCount = tail[page + 26];
        if (!Tagged(tail, page, "OggS") || page + 27 + segmentCount > tail.size()) continue;
        const unsigned char* segments = tail.data() + page + 27;
        const size_t body = std::accumulate(segments, segments + segmentCount, size_t{0});
        // The tag may also turn up by chance inside packed audio; only a page whose header, table
        // and body end exactly at the end of the file is taken.
        if (page + 27 + segmentCount + body == tail.size())
            return static_cast<double>(Little(&tail[page + 6], 8)) / rate;
    }
    return std::nullopt;
}

} // namespace

std::optional<double> SoundFileLength(const std::string& path) {
    // Opened at its end, so that the position gives the file's size.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const auto fileSize = static_cast<uint64_t>(in.tellg());
    const Bytes magic = Read(in, 0, std::min<uint64_t>(fileSize, 12));
    if (Tagged(magic, 0, "RIFF") && Tagged(magic, 8, "WAVE")) return WavLength(in, fileSize);
    if (Tagged(magic, 0, "OggS")) return OggLength(in, fileSize);
    return std::nullopt;
}
