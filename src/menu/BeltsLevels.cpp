/*
 * Builds the award list from a data file, pairing each entry with a costume picture for the chosen
 * avatar and a spoken name. A picture is looked up on disk before it is loaded, so a missing one
 * is reported against its entry and the rest of the list still loads.
 */
#include "menu/BeltsLevels.h"

#include <filesystem>

#include "engine/audio/AudioClip.h"
#include "engine/core/AssetFolder.h"
#include "engine/core/DataFile.h"
#include "engine/render/Assets.h"

std::string BeltsLevels::CostumePath(Gender gender, const std::string& belt) {
    const char* avatar = gender == Gender::GIRL ? "girl" : "boy";
    return std::string("art/avatars/") + avatar + "/torso_" + belt + ".svg";
}

std::shared_ptr<BeltsLevels> BeltsLevels::Load(const std::string& relativePath, Gender gender,
                                               const std::shared_ptr<Material>& characterMaterial) {
    const DataFile file(relativePath);
    const DataField entries = file.Root()["beltArray"];
    auto list = std::make_shared<BeltsLevels>();
    for (size_t i = 0, count = entries.Size(beltCount); i < count; ++i) {
        const DataField entry = entries[i];
        // This reference is good for one pass only: the next emplace_back may move the array.
        BeltLevelPosition& belt = list->beltArray.emplace_back();
        belt.beltColorName = entry["beltColorName"].String();
        belt.characterMaterial = characterMaterial;

        const std::string key = entry["belt"].String();
        const std::string costume = CostumePath(gender, key);
        // An entry without a key keeps a null costume and reports nothing here; only a key whose
        // picture is absent is a fault.
        if (!key.empty() && std::filesystem::exists(AssetFolder::Path(costume)))
            belt.materialTexture = Assets::LoadTexture(costume);
        else if (!key.empty())
            entry["belt"].Fault("names the missing picture " + costume);

        const std::string audio = entry["beltNameAudio"].String();
        if (!audio.empty()) belt.beltNameAudio = AudioClip::Load(audio);
    }
    return list;
}
