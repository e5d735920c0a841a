/*
 * Starts a headless run on a store in memory and plays scenario text against its backend and
 * store. RunScriptFile reads a file through ScriptFile and hands the text to Run; both add their
 * messages to errors, which they don't clear between calls.
 */
#include "scenes/SceneHarness.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include "app/Game.h"
#include "core/Constants.h"
#include "engine/run/ScenarioScript.h"
#include "engine/store/Store.h"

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

// Only the store and the set of scenes can be chosen here: the screen is 1280x720, the leaderboard
// is off and the density stays unset.
SceneHarness::SceneHarness(const Prepare& prepare, const GameEntry& game)
    : run(HeadlessInMemory(1280, 720, "off"), game, prepare) {}

int SceneHarness::Run(const std::string& script) {
    std::ostringstream out, err;
    const int code = ScenarioScript("test", script).Run(run.GetBackend(), store(), out, err);
    errors += err.str();
    return code;
}

std::string SceneHarness::ScriptFile(const std::string& name) {
    std::ifstream in(std::string(LETTERTRAIN_TEST_DIR) + "/scenes/scripts/" + name);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int SceneHarness::RunScriptFile(const std::string& name) {
    const std::string text = ScriptFile(name);
    // ScriptFile gives empty text when the file cannot be opened, so a file that is there but
    // empty ends here too. The 2 matches the code for a malformed script.
    if (text.empty()) {
        errors += "cannot read the script " + name + "\n";
        return 2;
    }
    return Run(text);
}

SceneHarness::Prepare SceneHarness::Boy(int progress) {
    // The progress is captured by value because the returned function runs after this call has
    // ended.
    return [progress](Store& store) {
        store.SetString("Version", Constants::VersionControl);
        store.SetInt("Gender", 1);
        store.SetInt("LevelList", progress);
    };
}

void SceneHarness::StandInScenes(std::initializer_list<const char*> names) {
    // The builder does nothing, so a scene loaded by this name gets no objects from it.
    for (const char* name : names)
        world().RegisterScene(name, [](World&) {});
}
