// Cost of the visual effects: two finger trails and 500 live particles,
// simulated per frame and drawn on a 1280x720 software frame (through SDL's
// software geometry, and through Graphics' own rasterizer), and cutting a
// letter picture into shatter pieces.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/SpriteShatter.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace {

constexpr float frameTime = 1.0f / 60;

// Moves its object round a circle, as a finger drawing loops.
struct Circler : Component {
    float radius = 3, speed = 4, phase = 0;
    void Update() override {
        phase += speed * Time::deltaTime;
        transform().localPosition = {radius * std::cos(phase), radius * std::sin(phase), 0};
    }
};

// A 1280x720 offscreen frame, two trails and about 500 particles, run for
// two seconds so that the trails are full and the particles steady.
// `rasterizer`: Graphics draws triangles into the frame itself, else SDL does.
struct EffectsScene {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    std::unique_ptr<Graphics> graphics;
    std::unique_ptr<World> world;
    Camera* camera = nullptr;
    TrailRenderer* trails[2] = {};
    ParticleSystem* particles = nullptr;

    explicit EffectsScene(bool rasterizer = false)
        : graphics(rasterizer ? std::make_unique<Graphics>(renderer, surface)
                              : std::make_unique<Graphics>(renderer)) {
        Screen::width = 1280;
        Screen::height = 720;
        Time::Reset();
        Random::Seed(1);
        world = std::make_unique<World>();
        Camera::main = nullptr;
        GameObject* eye = world->CreateObject("camera");
        eye->transform.localPosition = {0, 0, -10};
        camera = eye->AddComponent<Camera>();
        for (int i = 0; i < 2; ++i) {
            GameObject* finger = world->CreateObject("finger");
            auto* mover = finger->AddComponent<Circler>();
            mover->radius = 2.0f + i;
            mover->phase = 3.0f * i;
            trails[i] = finger->AddComponent<TrailRenderer>();
        }
        GameObject* fountain = world->CreateObject("fountain");
        particles = fountain->AddComponent<ParticleSystem>();
        particles->looping = true;
        particles->rateOverTime = 500;
        particles->startLifetime = {1, 1};
        particles->startSpeed = {2, 6};
        particles->startSize = {0.1f, 0.3f};
        particles->rotationSpeed = {-180, 180};
        particles->gravity = {0, -9.8f};
        particles->sizeOverLifetime = 0.3f;
        particles->startColors = {Color(1, 0.3f, 0.3f), Color(1, 0.9f, 0.3f), Color(0.3f, 0.8f, 1)};
        particles->Play();
        for (int f = 0; f < 120; ++f)
            world->Frame(frameTime);
    }
    ~EffectsScene() {
        world.reset(); // its pictures before the renderer
        graphics.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    void Finish() { SDL_RenderFlush(renderer); }
};

void BM_UpdateTwoTrails500Particles(benchmark::State& state) {
    EffectsScene scene;
    for (auto _ : state)
        scene.world->Frame(frameTime);
    state.counters["particles"] = scene.particles->ParticleCount();
    state.counters["trailPoints"] = static_cast<double>(scene.trails[0]->Points().size());
}
BENCHMARK(BM_UpdateTwoTrails500Particles)->Unit(benchmark::kMicrosecond);

const char* PathName(int64_t rasterizer) {
    return rasterizer ? "rasterizer" : "SDL geometry";
}

void BM_DrawClearOnly(benchmark::State& state) {
    EffectsScene scene(state.range(0) != 0);
    for (auto _ : state) {
        scene.graphics->Clear(scene.camera->backgroundColor);
        scene.Finish();
    }
    state.SetLabel(PathName(state.range(0)));
}
BENCHMARK(BM_DrawClearOnly)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_DrawTwoTrails(benchmark::State& state) {
    EffectsScene scene(state.range(0) != 0);
    for (auto _ : state) {
        scene.graphics->Clear(scene.camera->backgroundColor);
        for (TrailRenderer* t : scene.trails)
            t->Draw(*scene.graphics, *scene.camera);
        scene.Finish();
    }
    state.SetLabel(PathName(state.range(0)));
}
BENCHMARK(BM_DrawTwoTrails)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Arguments: the draw path, then 0 for soft dots or 1 for flat squares.
void BM_Draw500Particles(benchmark::State& state) {
    EffectsScene scene(state.range(0) != 0);
    scene.particles->squareParticles = state.range(1) != 0;
    for (auto _ : state) {
        scene.graphics->Clear(scene.camera->backgroundColor);
        scene.particles->Draw(*scene.graphics, *scene.camera);
        scene.Finish();
    }
    state.SetLabel(std::string(PathName(state.range(0))) +
                   (state.range(1) ? ", flat squares" : ", soft dots"));
}
BENCHMARK(BM_Draw500Particles)
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMicrosecond);

// Cutting a 200x200 letter picture, mostly transparent, into 6x6 pieces:
// done at every release of a falling letter.
void BM_ShatterRebuild(benchmark::State& state) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 200, 200, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
    const SDL_Rect strokes[] = {{20, 20, 30, 160}, {20, 20, 160, 30}, {150, 20, 30, 160}};
    for (const SDL_Rect& r : strokes)
        SDL_FillRect(s, &r, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = std::make_shared<Texture>(s, "letter");
    World world;
    GameObject* letter = world.CreateObject("letter");
    letter->AddComponent<SpriteRenderer>()->sprite = sprite;
    auto* shatter = letter->AddComponent<SpriteShatter>();
    for (auto _ : state) {
        shatter->Rebuild();
        benchmark::DoNotOptimize(shatter->Pieces().data());
    }
    state.counters["pieces"] = static_cast<double>(shatter->Pieces().size());
}
BENCHMARK(BM_ShatterRebuild)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
