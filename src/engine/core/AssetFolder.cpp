/*
 * Turns a relative file name into a full path by looking in two folders, the asset folder first.
 */
#include "engine/core/AssetFolder.h"

#include <filesystem>

namespace {
std::string root = LETTERTRAIN_ASSET_DIR;
std::string generatedRoot = LETTERTRAIN_GENERATED_ASSET_DIR;
} // namespace

std::string AssetFolder::Path(const std::string& relative) {
    const std::filesystem::path path(relative);
    if (path.is_absolute()) return relative;
    const std::filesystem::path source = std::filesystem::path(root) / path;
    const std::filesystem::path generated = std::filesystem::path(generatedRoot) / path;
    // When neither folder has the file, the asset folder's path is returned, so a caller's message
    // about a missing file names that place.
    return !std::filesystem::exists(source) && std::filesystem::exists(generated)
               ? generated.string()
               : source.string();
}

void AssetFolder::SetRoot(const std::string& directory) {
    root = directory;
}

void AssetFolder::SetGeneratedRoot(const std::string& directory) {
    generatedRoot = directory;
}
