#pragma once
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace synth {

// A generated sound file and the sound group it belongs to.
struct ManifestEntry {
    std::string path; // relative to the generated asset folder
    std::string group;
};

// The sound groups a file may belong to: those of the game's SoundTypeList,
// in its order, then the spoken belt names and the writing chimes.
const std::vector<std::string>& ManifestGroups();

// {"files": [{"path": ..., "group": ...}, ...]} with the files ordered by
// group as in ManifestGroups, each group's files in the order given. Throws
// std::invalid_argument for a group not in ManifestGroups or a path given
// twice.
nlohmann::ordered_json ManifestJson(const std::vector<ManifestEntry>& entries);

} // namespace synth
