// Frame cost of the engine core: objects with updating components and
// running routines, and a headless minute of game time.
#include <benchmark/benchmark.h>

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {

// Turns its object by 90 degrees per second, 1.5 degrees in a frame of 1/60 s. The angle is summed
// here and written whole, never wrapped at 360.
struct Spinner : Component {
    float angle = 0;
    void Update() override {
        angle += 90 * Time::deltaTime;
        transform().localEulerAngles.z = angle;
    }
};

struct Pulser : Component {
    int beats = 0;
    // Never returns by itself: it sleeps a quarter of a second, about 15 frames at 1/60 s, and
    // counts a beat.
    Routine Beat() {
        while (true) {
            co_await Wait(0.25);
            ++beats;
        }
    }
};

void Populate(World& world) {
    for (int i = 0; i < 1000; ++i) {
        GameObject* o = world.CreateObject("object" + std::to_string(i));
        o->AddComponent<Spinner>();
        // Objects 0, 10, 20 and so on up to 990 get a routine, 100 of the 1000.
        if (i % 10 == 0) {
            auto* p = o->AddComponent<Pulser>();
            p->StartRoutine(p->Beat());
        }
    }
}

void BM_Frame1000Objects100Routines(benchmark::State& state) {
    Time::Reset();
    World world;
    Populate(world);
    for (auto _ : state)
        world.Frame(1.0f / 60);
}
BENCHMARK(BM_Frame1000Objects100Routines)->Unit(benchmark::kMicrosecond);

void BM_SixtySecondsHeadless(benchmark::State& state) {
    for (auto _ : state) {
        Time::Reset();
        World world;
        // Unlike the frame benchmark, building and destroying the world is timed here along with
        // its 3600 frames.
        Populate(world);
        for (int f = 0; f < 60 * 60; ++f)
            world.Frame(1.0f / 60);
    }
}
BENCHMARK(BM_SixtySecondsHeadless)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
