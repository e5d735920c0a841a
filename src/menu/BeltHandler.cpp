/*
 * Reads the "levels" array of a data file into a new BeltHandler, one record for each element and
 * in the file's order, so an index means the same in both. Belt options are written as names and
 * looked up in a small table.
 */
#include "menu/BeltHandler.h"

#include <array>
#include <utility>

#include "engine/core/DataFile.h"

namespace {
// Names are compared exactly, including case.
const std::array<std::pair<const char*, BeltOption>, 3> optionNames = {{
    {"OnlyBelt", BeltOption::OnlyBelt},
    {"WithMedal", BeltOption::WithMedal},
    {"MedalAndTrophy", BeltOption::MedalAndTrophy},
}};
} // namespace

std::shared_ptr<BeltHandler> BeltHandler::Load(const std::string& relativePath) {
    const DataFile file(relativePath);
    const DataField entries = file.Root()["levels"];
    auto list = std::make_shared<BeltHandler>();
    for (size_t i = 0, count = entries.Size(); i < count; ++i) {
        const DataField entry = entries[i];
        Levels& level = list->levels.emplace_back();
        level.beltColor = entry["beltColor"].ColorOf(Color());
        level.MedalColor = entry["MedalColor"].ColorOf(Color());
        const std::string option = entry["beltOption"].String();
        bool known = false;
        for (const auto& [name, value] : optionNames)
            if (option == name) {
                level.beltOption = value;
                known = true;
            }
        // An empty option leaves beltOption at its default without a report; an unknown name is
        // reported through Fault.
        if (!known && !option.empty())
            entry["beltOption"].Fault("is \"" + option + "\", not a belt option");
    }
    return list;
}
