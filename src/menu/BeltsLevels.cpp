#include "menu/BeltsLevels.h"

#include <filesystem>

#include "engine/core/DataFile.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Assets.h"

std::string BeltsLevels::CostumePath(Gender gender, const std::string& belt) {
    const char* avatar = gender == Gender::GIRL ? "girl" : "boy";
    return std::string("art/avatars/") + avatar + "/torso_" + belt + ".svg";
}

std::shared_ptr<BeltsLevels> BeltsLevels::Load(const std::string& relativePath, Gender gender,
                                               const std::shared_ptr<Material>& characterMaterial) {
    const DataFile file(relativePath);
    const DataFile::Json& entries = file.Array(file.Root(), "beltArray", "beltArray", beltCount);
    auto list = std::make_shared<BeltsLevels>();
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::string field = "beltArray[" + std::to_string(i) + "]";
        BeltLevelPosition& belt = list->beltArray.emplace_back();
        belt.beltColorName = file.String(entries[i], "beltColorName", field + ".beltColorName");
        belt.characterMaterial = characterMaterial;

        const std::string key = file.String(entries[i], "belt", field + ".belt");
        const std::string costume = CostumePath(gender, key);
        if (!key.empty() && std::filesystem::exists(Assets::Path(costume)))
            belt.materialTexture = Assets::LoadTexture(costume);
        else if (!key.empty())
            file.Error(field + ".belt", "names the missing picture " + costume);

        const std::string audio =
            file.String(entries[i], "beltNameAudio", field + ".beltNameAudio");
        if (!audio.empty()) belt.beltNameAudio = AudioClip::Load(audio);
    }
    return list;
}
