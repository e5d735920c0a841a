// Start-up of a headless run up to and including its first frame: store,
// audio without a device, world, the game's scenes, the first scene and one
// frame of 1/60 s. The program's own start (loading the shared libraries) is
// not included; docs/architecture.md gives the shell loop that measures it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/Game.h"
#include "engine/platform/Backend.h"
#include "engine/run/Application.h"

namespace {

void BM_HeadlessStartToFirstFrame(benchmark::State& state) {
    char folder[] = "/tmp/startup-bench-XXXXXX";
    if (!mkdtemp(folder)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    RunSettings settings;
    settings.display = DisplayMode::Headless;
    settings.seconds = Backend::virtualFrame;
    settings.storePath = std::string(folder) + "/store.sqlite";
    settings.leaderboard = "off";
    for (auto _ : state) {
        const int code = Application::Run(settings, Game::Entry());
        if (code != 0) state.SkipWithError("the run failed");
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_HeadlessStartToFirstFrame)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
