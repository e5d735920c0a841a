#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

// The clips that can answer for one sound kind. `name` is a label for the
// data file; lookups go by the group's position in the sound list.
struct SoundGroup {
    std::string name;
    std::vector<std::shared_ptr<AudioClip>> groupSoundList;
};
