#include "engine/audio/AudioClip.h"

#include <SDL_mixer.h>

#include <filesystem>
#include <map>

#include "engine/audio/Audio.h"
#include "engine/audio/SoundFileLength.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace {

// Loaded clips by full path; failures are kept as nullptr so they log once.
std::map<std::string, std::shared_ptr<AudioClip>>& Cache() {
    static std::map<std::string, std::shared_ptr<AudioClip>> cache;
    return cache;
}

// Seconds of sound in a chunk decoded to the device's format.
double ChunkLength(const Mix_Chunk& chunk) {
    int frequency = 0;
    int channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    const int bytesPerSecond = frequency * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    return bytesPerSecond > 0 ? static_cast<double>(chunk.alen) / bytesPerSecond : 0;
}

} // namespace

AudioClip::AudioClip(std::string n, double seconds, Mix_Chunk* samples)
    : name(std::move(n)), length(seconds), chunk(samples) {}

AudioClip::~AudioClip() {
    if (chunk) Mix_FreeChunk(chunk);
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    const std::string full = Assets::Path(path);
    auto [entry, added] = Cache().try_emplace(full);
    if (!added) return entry->second;

    const std::string stem = std::filesystem::path(full).stem().string();
    if (Audio::HasDevice()) {
        if (Mix_Chunk* samples = Mix_LoadWAV(full.c_str()))
            entry->second.reset(new AudioClip(stem, ChunkLength(*samples), samples));
        else
            Log::Warn("Sound " + full + " does not load (" + Mix_GetError() + ")");
    } else if (auto seconds = SoundFileLength(full)) {
        entry->second.reset(new AudioClip(stem, *seconds, nullptr));
    } else {
        Log::Warn("Sound " + full + " is missing or not a WAV or OGG Vorbis file");
    }
    return entry->second;
}

std::shared_ptr<AudioClip> AudioClip::Silent(std::string name, double length) {
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), length, nullptr));
}

void AudioClip::Clear() {
    Cache().clear();
}
