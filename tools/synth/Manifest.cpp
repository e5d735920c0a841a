/*
 * Checks a list of sound files and writes it out as JSON sorted by group. The list from
 * ManifestGroups serves both steps: it decides which groups are accepted and in which order they
 * appear.
 */
#include "synth/Manifest.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <stdexcept>

#include "core/Enumerations.h"

namespace synth {

const std::vector<std::string>& ManifestGroups() {
    // The game's sound groups, then the two lists only the manifest keeps.
    static const std::vector<std::string> groups = [] {
        // Built on the first call and kept for the program's life, so the returned reference stays
        // valid.
        std::vector<std::string> names(std::begin(soundTypeNames), std::end(soundTypeNames));
        names.insert(names.end(), {"BeltNames", "WritingChimes"});
        return names;
    }();
    return groups;
}

nlohmann::ordered_json ManifestJson(const std::vector<ManifestEntry>& entries) {
    const std::vector<std::string>& groups = ManifestGroups();
    std::set<std::string> seen;
    for (const ManifestEntry& entry : entries) {
        if (std::find(groups.begin(), groups.end(), entry.group) == groups.end())
            throw std::invalid_argument("unknown sound group '" + entry.group + "' of " +
                                        entry.path);
        // Paths are compared as exact strings across the whole list, so a repeat under another
        // group is refused too.
        if (!seen.insert(entry.path).second)
            throw std::invalid_argument("the file " + entry.path + " is listed twice");
    }
    nlohmann::ordered_json files = nlohmann::ordered_json::array();
    // One pass per group keeps the given order within it. This relies on distinct group names,
    // since a repeated name would write its files twice.
    for (const std::string& group : groups)
        for (const ManifestEntry& entry : entries)
            if (entry.group == group)
                files.push_back({{"path", entry.path}, {"group", entry.group}});
    return {{"files", files}};
}

} // namespace synth
