#include "menu/BeltHandler.h"

#include <array>
#include <utility>

#include "engine/core/DataFile.h"

namespace {
const std::array<std::pair<const char*, BeltOption>, 3> optionNames = {{
    {"OnlyBelt", BeltOption::OnlyBelt},
    {"WithMedal", BeltOption::WithMedal},
    {"MedalAndTrophy", BeltOption::MedalAndTrophy},
}};
} // namespace

std::shared_ptr<BeltHandler> BeltHandler::Load(const std::string& relativePath) {
    const DataFile file(relativePath);
    const DataFile::Json& entries = file.Array(file.Root(), "levels", "levels");
    auto list = std::make_shared<BeltHandler>();
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::string field = "levels[" + std::to_string(i) + "]";
        Levels& level = list->levels.emplace_back();
        level.beltColor = file.ColorOf(entries[i], "beltColor", field + ".beltColor", Color());
        level.MedalColor = file.ColorOf(entries[i], "MedalColor", field + ".MedalColor", Color());
        const std::string option = file.String(entries[i], "beltOption", field + ".beltOption");
        bool known = false;
        for (const auto& [name, value] : optionNames)
            if (option == name) {
                level.beltOption = value;
                known = true;
            }
        if (!known && !option.empty())
            file.Error(field + ".beltOption", "is \"" + option + "\", not a belt option");
    }
    return list;
}
