#pragma once
#include <memory>
#include <string>

struct Mix_Chunk;

// A sound from a WAV or OGG Vorbis file. With a device it holds the decoded
// samples; without one only its length, read from the file's headers, so
// that headless runs know when each play ends.
class AudioClip {
  public:
    // The clip of a file in the asset folder (absolute paths are kept),
    // loaded once and shared by every caller. A missing or unreadable file
    // logs one line naming it and gives nullptr, then and on later calls.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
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

    double Length() const { return length; }   // seconds
    Mix_Chunk* Chunk() const { return chunk; } // null without a device

  private:
    AudioClip(std::string name, double length, Mix_Chunk* chunk);

    double length;
    Mix_Chunk* chunk;
};
