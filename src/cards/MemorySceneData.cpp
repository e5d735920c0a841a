/*
 * Builds the memory scene's settings from a data file over their defaults.
 */
#include "cards/MemorySceneData.h"

#include "engine/core/DataFile.h"

namespace {
constexpr float shownForSeconds = 5; // from a deal until input opens
}

MemorySceneData MemorySceneData::Load(const std::string& relativePath) {
    const DataFile file(relativePath);
    const DataField root = file.Root();
    MemorySceneData data;
    // The earliest hint allowed is 5 + 0.5 = 5.5 s; a file value of 5.2 leaves the default 10.
    data.Read(root, 6, shownForSeconds + 0.5f);
    data.handSpeed = root["tutorial"]["handSpeed"].Number(0.1f, 100, data.handSpeed);
    return data;
}
