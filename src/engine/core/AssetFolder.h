#pragma once
#include <string>

// Where the files of the game are looked up: the asset folder (the
// checkout's assets/ by default), and the folder of the files the build made
// (voices, music), which has the same layout. Installed, both are one folder.
class AssetFolder {
  public:
    // Full path of a file in the asset folder, or among the files the build
    // made when only those have it; absolute paths are kept.
    static std::string Path(const std::string& relative);
    // Moves the asset folder.
    static void SetRoot(const std::string& directory);
    // Moves the folder of the files the build made.
    static void SetGeneratedRoot(const std::string& directory);
};
