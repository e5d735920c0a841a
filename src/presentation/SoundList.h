#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/Enumerations.h"
#include "presentation/SoundGroup.h"

// The game's sounds: one group per SoundTypeList value, in the enumeration's
// order, so a value taken as an integer is the index of its group.
class SoundList {
  public:
    // The name of each group, indexed by SoundTypeList.
    static const std::array<std::string, soundTypeCount> groupNames;

    std::vector<SoundGroup> listOfGroups;

    // The group at `index`, or nullptr when the list has no such group.
    const SoundGroup* Group(int index) const;

    // Reads a sound list file: {"listOfGroups": [{"name", "clips": [paths]}, ...]}.
    // The file must hold every group in order, named as in groupNames, and
    // 26 letter names in AlphabetSound. Each problem is logged as an error
    // naming the file and field; the list always has every group (missing ones
    // are empty). Each clip is labelled with its group's name; a clip that
    // does not load keeps its place as nullptr, so letters keep their index.
    static std::shared_ptr<SoundList> Load(const std::string& relativePath);
};
