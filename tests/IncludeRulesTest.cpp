// The folder rules of docs/architecture.md, checked against the sources: each
// quoted include of a file under src/ or service/ must be one its folder's row
// of the table allows (or one of its own folder's files).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path top = fs::path(LETTERTRAIN_TEST_DIR) / "..";

// The folder a file or an include belongs to: "engine/ui" for the engine's
// rooms (their subfolders with them), else the first folder of the path.
std::string FolderOf(const std::string& path) {
    std::vector<std::string> parts;
    std::stringstream in(path);
    for (std::string part; std::getline(in, part, '/');)
        parts.push_back(part);
    if (parts.size() >= 3 && parts[0] == "engine") return "engine/" + parts[1];
    return parts.size() >= 2 ? parts[0] : "";
}

// A source file's folder, from its path under the checkout.
std::string FolderOfSource(const std::string& relative) {
    if (relative.starts_with("service/")) return "service";
    return FolderOf(relative.substr(std::string("src/").size()));
}

// The words in backquotes of a table cell.
std::vector<std::string> Quoted(const std::string& cell) {
    std::vector<std::string> words;
    static const std::regex quoted("`([^`]+)`");
    for (std::sregex_iterator m(cell.begin(), cell.end(), quoted), end; m != end; ++m)
        words.push_back((*m)[1]);
    return words;
}

struct Rules {
    std::map<std::string, std::set<std::string>> folders; // folder: the folders it may include
    std::map<std::string, std::set<std::string>> files;   // file: the folders it may also include
};

// The table under "## Which folder may include which": a first cell of
// folders (src/menu, service) or of files (src/leaderboard/APIManager.cpp),
// and a second of the folders they may include.
Rules ReadRules() {
    std::ifstream doc(top / "docs/architecture.md");
    Rules rules;
    bool inSection = false;
    for (std::string line; std::getline(doc, line);) {
        if (line.starts_with("## ")) inSection = line == "## Which folder may include which";
        if (!inSection || !line.starts_with("| `")) continue;
        const size_t split = line.find(" | ");
        if (split == std::string::npos) continue;
        const std::vector<std::string> allowed = Quoted(line.substr(split));
        for (const std::string& what : Quoted(line.substr(0, split))) {
            if (what.ends_with(".cpp") || what.ends_with(".h"))
                rules.files[what].insert(allowed.begin(), allowed.end());
            else
                rules.folders[FolderOfSource(what + "/file")].insert(allowed.begin(),
                                                                     allowed.end());
        }
    }
    return rules;
}

std::vector<std::string> SourcesUnder(const std::string& folder) {
    std::vector<std::string> sources;
    for (const auto& entry : fs::recursive_directory_iterator(top / folder)) {
        const std::string extension = entry.path().extension().string();
        if (entry.is_regular_file() && (extension == ".cpp" || extension == ".h"))
            sources.push_back(fs::relative(entry.path(), top).generic_string());
    }
    return sources;
}

TEST(IncludeRules, EveryIncludeIsOneTheFolderTableAllows) {
    const Rules rules = ReadRules();
    ASSERT_GE(rules.folders.size(), 15u) << "the table was not found in docs/architecture.md";
    std::cout << "folder: may include\n";
    for (const auto& [folder, allowed] : rules.folders) {
        std::cout << "  " << folder << ":";
        for (const std::string& other : allowed)
            std::cout << " " << other;
        std::cout << (allowed.empty() ? " nothing else\n" : "\n");
    }
    for (const auto& [file, allowed] : rules.files)
        for (const std::string& other : allowed)
            std::cout << "  " << file << " also: " << other << "\n";

    std::vector<std::string> sources = SourcesUnder("src");
    const std::vector<std::string> service = SourcesUnder("service");
    sources.insert(sources.end(), service.begin(), service.end());
    ASSERT_GE(sources.size(), 300u);
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    // The outside libraries the engine wraps, which game code never sees.
    static const std::regex wrapped(R"(^\s*#\s*include\s*<(SDL|box2d/|sqlite3\.h|curl/))");
    for (const std::string& source : sources) {
        const std::string folder = FolderOfSource(source);
        const auto row = rules.folders.find(folder);
        if (row == rules.folders.end()) {
            ADD_FAILURE() << source << ": its folder " << folder << " has no row in the table";
            continue;
        }
        const auto extra = rules.files.find(source);
        std::ifstream in(top / source);
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            if (!source.starts_with("src/engine/") && !source.starts_with("service/") &&
                std::regex_search(line, wrapped))
                ADD_FAILURE() << source << ":" << number
                              << " includes a library of the engine's: " << line;
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            const std::string target = FolderOf(m[1]);
            if (target.empty() || target == folder || row->second.contains(target)) continue;
            if (extra != rules.files.end() && extra->second.contains(target)) continue;
            ADD_FAILURE() << source << ":" << number << " includes \"" << m[1] << "\", but "
                          << folder << " may not include " << target;
        }
    }
}

// Scene builders make objects and wire components; the components themselves
// live in the game's folders.
TEST(IncludeRules, TheScenesFolderHoldsNoComponent) {
    static const std::regex derived(
        R"(\b(class|struct)\s+\w+\s*(final\s*)?:\s*(public|protected|private)?\s*\w)");
    const std::vector<std::string> sources = SourcesUnder("src/scenes");
    ASSERT_FALSE(sources.empty());
    for (const std::string& source : sources) {
        std::ifstream in(top / source);
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            if (std::regex_search(line, derived))
                ADD_FAILURE() << source << ":" << number
                              << " declares a class of its own kind: " << line;
        }
    }
}

} // namespace
