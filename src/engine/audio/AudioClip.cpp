/*
 * Hands out shared clips and puts off their samples until a player needs them. Load resolves the
 * path, looks in the cache and otherwise builds the clip from the file's length alone. Chunk or
 * Music fills it in later, and both share decodeTried, so a clip gets one attempt in all.
 */
#include "engine/audio/AudioClip.h"

#include <filesystem>
#include <map>

#include "engine/audio/Audio.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/audio/SoundFileLength.h"
#include "engine/core/AssetFolder.h"
#include "engine/core/Log.h"

namespace {

// Loaded clips by full path; failures are kept as nullptr so they log once.
std::map<std::string, std::shared_ptr<AudioClip>>& Cache() {
    static std::map<std::string, std::shared_ptr<AudioClip>> cache;
    return cache;
}

} // namespace

AudioClip::AudioClip(std::string n, double seconds, std::string file, bool stream)
    : name(std::move(n)), length(seconds), path(std::move(file)), streamed(stream) {}

AudioClip::~AudioClip() {
    // Either pointer is set only while a device is open, so the mixer library is already loaded
    // when Calls is used here.
    if (chunk) MixerLibrary::Calls().freeChunk(chunk);
    if (music) MixerLibrary::Calls().freeMusic(music);
}

Mix_Music* AudioClip::Music() {
    // A call without a device returns before decodeTried is set, so it does not use up the one
    // attempt.
    if (music || decodeTried || path.empty() || !Audio::HasDevice()) return music;
    decodeTried = true;
    music = MixerLibrary::Calls().loadMus(path.c_str());
    if (!music) Log::Warn("Sound " + path + " does not open (" + Mix_GetError() + ")");
    return music;
}

Mix_Chunk* AudioClip::Chunk() {
    if (chunk || decodeTried || path.empty() || !Audio::HasDevice()) return chunk;
    decodeTried = true;
    chunk = MixerLibrary::Calls().loadWav(path.c_str());
    if (!chunk) Log::Warn("Sound " + path + " does not load (" + Mix_GetError() + ")");
    return chunk;
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path, bool streamed) {
    const std::string full = AssetFolder::Path(path);
    // A file loaded both ways gets two entries, such as "a.ogg" and "a.ogg@stream" after its
    // folder. A new entry starts as null and stays so when the length cannot be read.
    auto [entry, added] = Cache().try_emplace(full + (streamed ? "@stream" : ""));
    if (!added) return entry->second;

    const std::string stem = std::filesystem::path(full).stem().string();
    if (auto seconds = SoundFileLength(full))
        entry->second.reset(new AudioClip(stem, *seconds, full, streamed));
    else
        Log::Warn("Sound " + full + " is missing or not a WAV or OGG Vorbis file");
    return entry->second;
}

std::shared_ptr<AudioClip> AudioClip::Silent(std::string name, double length) {
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), length, "", false));
}

void AudioClip::Clear() {
    Cache().clear();
}
