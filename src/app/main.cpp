#include <malloc.h>

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/LevelLaunch.h"
#include "engine/core/AssetFolder.h"
#include "engine/core/DataFolder.h"
#include "engine/run/Application.h"
#include "engine/run/CommandLine.h"
#include "engine/store/Store.h"
#include "parent/ProgressReport.h"

namespace {

// The version and, asked for more (-v), what a bug report needs besides.
void PrintVersion(const CommandLine& line, const DataFolder& data) {
    std::puts("lettertrain " LETTERTRAIN_VERSION);
    // Lower log levels say more, so the details follow only at Info or below.
    if (line.logLevel > LogLevel::Info) return;
    if (!data.Found())
        std::printf("data folder: none found (looked in %s)\n", data.looked.c_str());
    else if (data.generated != data.root)
        std::printf("data folder: %s, with the build's files in %s\n", data.root.c_str(),
                    data.generated.c_str());
    else
        std::printf("data folder: %s\n", data.root.c_str());
    // An empty path in the settings stands for the default store, so the path printed is resolved
    // first.
    const std::string store =
        line.run.storePath.empty() ? Store::DefaultPath() : line.run.storePath;
    std::printf("store: %s\n", store.c_str());
}

void PrintLevels() {
    // Levels whose scene is not registered are listed too, with a note, since main refuses to
    // launch them.
    for (const LevelLaunch::Level& level : LevelLaunch::Levels())
        std::printf("%s%s\n", level.name,
                    Game::HasScene(level.scene) ? "" : "  (not in this build yet)");
}

// The game's entry, opening the level asked for with --launch (null: none)
// instead of the main menu.
GameEntry Entry(const LevelLaunch::Level* level) {
    GameEntry entry = Game::Entry();
    if (level) {
        entry.firstScene = level->scene;
        entry.registerScenes = [level](World& world, const RunSettings& settings) {
            Game::OpenRun(world, settings);
            LevelLaunch::Prepare(world, *level);
        };
    }
    return entry;
}

// --report: the report's files from the store, without a window.
int WriteReport(const CommandLine& line) {
    Log::SetLevel(line.logLevel);
    Store store;
    store.Open(line.run.storePath.empty() ? Store::DefaultPath() : line.run.storePath);
    const ProgressReport::Result result =
        ProgressReport::Write(store, line.report, static_cast<int64_t>(std::time(nullptr)));
    for (const std::string& file : result.files)
        std::printf("%s\n", file.c_str());
    if (result.error.empty()) return 0;
    std::fprintf(stderr, "lettertrain: %s\n", result.error.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    // A scene's pictures are painted on several threads. glibc would give
    // each of them a heap of its own, each keeping the pages of the pictures
    // and painting scratch freed there; a few shared heaps, and big blocks
    // (pictures) handed back to the system when freed, keep the game's
    // memory close to what it holds.
    mallopt(M_ARENA_MAX, 4);
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    const CommandLine line = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (!line.error.empty()) {
        std::fprintf(stderr, "lettertrain: %s; see --help\n", line.error.c_str());
        return 2;
    }
    if (line.help) {
        std::fputs(CommandLine::HelpText(), stdout);
        return 0;
    }
    if (line.listLevels) {
        PrintLevels();
        return 0;
    }
    if (!line.report.empty()) return WriteReport(line);
    const LevelLaunch::Level* level = nullptr;
    if (!line.launch.empty()) {
        level = LevelLaunch::Find(line.launch);
        if (!level) {
            std::fprintf(stderr,
                         "lettertrain: there is no level \"%s\"; --list-levels names them\n",
                         line.launch.c_str());
            return 2;
        }
        if (!Game::HasScene(level->scene)) {
            std::fprintf(stderr,
                         "lettertrain: the level %s plays in the scene \"%s\", which this build "
                         "does not have yet\n",
                         level->name, level->scene.c_str());
            return 2;
        }
    }
    const DataFolder data = DataFolder::ForThisProgram();
    if (line.version) {
        PrintVersion(line, data);
        return 0;
    }
    if (!data.Found()) {
        std::fprintf(stderr, "lettertrain: no data folder found; looked in %s\n",
                     data.looked.c_str());
        return 1;
    }
    AssetFolder::SetRoot(data.root);
    AssetFolder::SetGeneratedRoot(data.generated);
    Log::SetLevel(line.logLevel);
    return Application::Run(line.run, Entry(level));
}
