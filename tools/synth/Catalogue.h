#pragma once
#include "synth/Sound.h"

#include <functional>
#include <string>
#include <vector>

namespace synth {

// A sound the synthesiser makes on its own (music and effects).
struct MadeSound {
    std::string path;  // relative to the generated asset folder
    std::string group; // its sound group, as in the manifest
    std::function<Sound(int sampleRate)> make;
};

constexpr int gameSampleRate = 22050;

// Every music loop and effect.
const std::vector<MadeSound>& Catalogue();

// The alphabet song and its timing data, made from the letter clips.
inline const std::string alphabetSongPath = "sounds/music/alphabet_song.wav";
inline const std::string alphabetSongTimingsPath = "data/alphabet_song.json";

} // namespace synth
