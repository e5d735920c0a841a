// Loading a scene from nothing: its builder, its first frame, and every
// picture (painted to the last pixel), sound and skeleton it loads, with the
// caches emptied first, as at the program's start.
#include <benchmark/benchmark.h>

#include "app/Game.h"
#include "engine/Application.h"
#include "engine/Assets.h"
#include "engine/Audio.h"
#include "engine/AudioClip.h"
#include "engine/SkeletonData.h"
#include "engine/Store.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace {

void LoadScene(benchmark::State& state, const char* scene) {
    Application::Prefs().Open(":memory:");
    Audio::Open(false);
    for (auto _ : state) {
        state.PauseTiming();
        Time::Reset();
        Game::ResetRunState();
        Assets::Clear();
        AudioClip::Clear();
        SkeletonData::Clear();
        {
            World world;
            Game::RegisterScenes(world);
            state.ResumeTiming();
            world.LoadSceneNow(scene);
            world.Frame(1.0f / 60);
            Assets::FinishPainting();
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    Audio::Close();
    Application::Prefs().Close();
}

void BM_LoadMainMenu(benchmark::State& state) {
    LoadScene(state, "NewUI");
}
BENCHMARK(BM_LoadMainMenu)->Unit(benchmark::kMillisecond);

void BM_LoadReading(benchmark::State& state) {
    LoadScene(state, "Reading");
}
BENCHMARK(BM_LoadReading)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
