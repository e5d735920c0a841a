/*
 * Picks the folders the program reads its data from by testing candidates in turn and taking the
 * first that holds the landmark file. The places tried are gathered in `looked`, which is cleared
 * on success, so a result carries either its folders or a text about the search. The landmark test
 * uses an error code, so a folder that does not exist is a miss and not an exception.
 */
#include "engine/core/DataFolder.h"

#include <cstdlib>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr const char* landmark = "data/sounds.json";
constexpr const char* variable = "LETTERTRAIN_DATA_DIR";

bool HoldsData(const fs::path& folder) {
    std::error_code ignored;
    return fs::is_regular_file(folder / landmark, ignored);
}

// The same folder, whichever way the two paths spell it.
bool SameFolder(const fs::path& a, const fs::path& b) {
    std::error_code error;
    return fs::equivalent(a, b, error) && !error;
}

fs::path Tidy(const fs::path& path) {
    std::error_code error;
    const fs::path canonical = fs::weakly_canonical(path, error);
    // On an error the path is tidied as text alone, so "bin/../share" becomes "share" without
    // asking the disk.
    return error ? path.lexically_normal() : canonical;
}

} // namespace

DataFolder DataFolder::Find(const fs::path& programFolder, const fs::path& installedData,
                            const char* fromEnvironment) {
    DataFolder found;
    const auto use = [&found](const std::string& root, const std::string& generated) {
        found.root = root;
        found.generated = generated;
        found.looked.clear();
        return found;
    };
    std::string& looked = found.looked;
    // The checkout is considered only when the program runs from its build folder, so a copy
    // elsewhere does not pick it up.
    if (SameFolder(programFolder, LETTERTRAIN_BUILD_DIR)) {
        if (HoldsData(LETTERTRAIN_ASSET_DIR))
            return use(LETTERTRAIN_ASSET_DIR, LETTERTRAIN_GENERATED_ASSET_DIR);
        looked.append(LETTERTRAIN_ASSET_DIR).append(", ");
    }
    const fs::path installed = Tidy(programFolder / installedData);
    if (HoldsData(installed)) return use(installed.string(), installed.string());
    // A variable that is set but empty counts as not set, here and in the message.
    const bool set = fromEnvironment && *fromEnvironment;
    if (set && HoldsData(fromEnvironment)) return use(fromEnvironment, fromEnvironment);
    looked.append(installed.string()).append(" and ").append(variable);
    if (set)
        looked.append("=").append(fromEnvironment);
    else
        looked.append(" (not set)");
    return found;
}

DataFolder DataFolder::ForThisProgram() {
    std::error_code error;
    // On Linux this link names the running program's file; if it cannot be read, the current
    // folder takes the place of the program's.
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    return Find(error ? fs::current_path() : program.parent_path(), LETTERTRAIN_INSTALLED_DATA,
                std::getenv(variable));
}
