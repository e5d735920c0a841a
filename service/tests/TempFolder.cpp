/*
 * Makes a uniquely named folder on construction and deletes it with its contents on destruction.
 */
#include "TempFolder.h"

#include <stdexcept>
#include <stdlib.h>
#include <vector>

TempFolder::TempFolder() {
    const std::string pattern =
        (std::filesystem::temp_directory_path() / "lettertrain-leaderboard-XXXXXX").string();
    // mkdtemp writes the final name over the X's, so it needs a writable, null-terminated copy.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder");
    path = name.data();
}

TempFolder::~TempFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}
