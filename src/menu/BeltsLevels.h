#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/Enumerations.h"
#include "menu/BeltLevelPosition.h"

class Material;

// The belt award list: entry k is the belt earned by completing level kind k,
// so the player with progress number p wears entry p - 1.
class BeltsLevels {
  public:
    static constexpr int beltCount = levelCount;

    std::vector<BeltLevelPosition> beltArray;

    // Reads the award list file: {"beltArray": [{"beltColorName", "belt",
    // "beltNameAudio"}, ...]}, 8 entries in award order. "belt" is the key of
    // the costume picture art/avatars/<boy|girl>/torso_<belt>.svg, chosen by
    // `gender` (the girl's for GIRL, else the boy's). Every entry gets
    // `characterMaterial`. Problems are logged as errors naming the file and
    // field; a picture or sound that is missing is left null.
    static std::shared_ptr<BeltsLevels> Load(const std::string& relativePath, Gender gender,
                                             const std::shared_ptr<Material>& characterMaterial);

    // The costume picture of a belt key for an avatar.
    static std::string CostumePath(Gender gender, const std::string& belt);
};
