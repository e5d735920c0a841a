// Loading a scene from nothing: its builder, its first frame, and every
// picture (painted to the last pixel), sound and skeleton it loads, with the
// caches emptied first, as at the program's start.
#include <benchmark/benchmark.h>

#include "app/Game.h"
#include "engine/anim/SkeletonData.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Assets.h"
#include "engine/store/Store.h"

namespace {

void LoadScene(benchmark::State& state, const char* scene) {
    Store::Shared().Open(":memory:");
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
            Game::RegisterScenes(world, {});
            state.ResumeTiming();
            world.LoadSceneNow(scene);
            world.Frame(1.0f / 60);
            Assets::FinishPainting();
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    Audio::Close();
    Store::Shared().Close();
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
