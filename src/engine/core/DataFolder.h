#pragma once
#include <filesystem>
#include <string>

// Where the program's pictures, data, voices and music are. Installed, that
// is one folder; in the build tree it is the checkout's assets/ together with
// the folder of files the build made (voices, music), which has the same
// layout.
struct DataFolder {
    std::string root;      // empty when no data folder was found
    std::string generated; // the files the build made; the same as root when installed
    std::string looked;    // where it looked, for the message when nothing was found

    bool Found() const { return !root.empty(); }

    // The folders tried, in order: the build tree when `programFolder` is the
    // folder the program was built in; `installedData` (relative to the
    // program's folder, as "../share/lettertrain") when it holds the game's
    // data; the folder `fromEnvironment` names (LETTERTRAIN_DATA_DIR; null
    // when unset). A folder counts only when it holds data/sounds.json.
    static DataFolder Find(const std::filesystem::path& programFolder,
                           const std::filesystem::path& installedData, const char* fromEnvironment);
    // The same for the running program, with the layout it was built for.
    static DataFolder ForThisProgram();
};
