#pragma once
#include <memory>
#include <string>

struct Mix_Chunk;
// SDL_mixer's own name for its music type.
typedef struct _Mix_Music Mix_Music; // NOLINT(bugprone-reserved-identifier)

// A sound from a WAV or OGG Vorbis file. Loading reads only its length from
// the file's headers, so headless runs know when each play ends and start-up
// decodes nothing; with a device the samples are decoded on the first play
// and kept for later ones. A streamed clip (long music) is never decoded
// whole: the mixer reads it from its file as it plays, one streamed clip at a
// time.
class AudioClip {
  public:
    // The clip of a file in the asset folder (absolute paths are kept),
    // loaded once and shared by every caller. A missing or unreadable file
    // logs one line naming it and gives nullptr, then and on later calls.
    static std::shared_ptr<AudioClip> Load(const std::string& path, bool streamed = false);
    // A clip of silence that lasts `length` seconds, for tests and
    // placeholders.
    static std::shared_ptr<AudioClip> Silent(std::string name, double length);
    // Forgets every loaded clip; clips still held elsewhere stay valid.
    static void Clear();

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    std::string name;  // the file's stem: "a" for "voices/a.wav"
    std::string group; // a label set by whoever loads it, such as a sound group

    double Length() const { return length; } // seconds
    // The decoded samples, decoded now on the first call; null without a
    // device or when the file does not decode (logged once).
    Mix_Chunk* Chunk();
    bool IsDecoded() const { return chunk != nullptr; }
    bool IsStreamed() const { return streamed; }
    // The file opened for streaming, on the first call; null as Chunk is.
    Mix_Music* Music();

  private:
    AudioClip(std::string name, double length, std::string path, bool streamed);

    double length;
    std::string path; // the file, empty for silence
    bool streamed;
    Mix_Chunk* chunk = nullptr;
    Mix_Music* music = nullptr;
    bool decodeTried = false; // a failed decode is not tried again
};
