#include "scenes/SceneHarness.h"

#include <sstream>

#include "app/Game.h"
#include "engine/run/ScenarioScript.h"

namespace {
RunSettings HeadlessInMemory(int width, int height, const std::string& leaderboard,
                             std::optional<float> dpi = std::nullopt) {
    RunSettings settings;
    settings.dpi = dpi;
    settings.display = DisplayMode::Headless;
    settings.width = width;
    settings.height = height;
    settings.storePath = ":memory:";
    settings.leaderboard = leaderboard;
    return settings;
}
} // namespace

SceneHarness::SceneHarness(const Prepare& prepare, int width, int height,
                           const std::string& leaderboard, std::optional<float> dpi)
    : run(HeadlessInMemory(width, height, leaderboard, dpi), Game::Entry(), prepare) {}

SceneHarness::SceneHarness(const Prepare& prepare, const GameEntry& game)
    : run(HeadlessInMemory(1280, 720, "off"), game, prepare) {}

int SceneHarness::Run(const std::string& script) {
    std::ostringstream out, err;
    const int code = ScenarioScript("test", script).Run(run.GetBackend(), store(), out, err);
    errors += err.str();
    return code;
}

void SceneHarness::StandInScenes(std::initializer_list<const char*> names) {
    for (const char* name : names)
        world().RegisterScene(name, [](World&) {});
}
