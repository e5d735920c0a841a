// A busy frame: 200 sprites, 10 lines, 2 trails, 500 particles and 50
// interface elements, stepped headless without drawing and drawn at
// 1280x720 in software.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cmath>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// Times a crowded world in two separate ways: stepping it with World::Frame, and drawing it with
// DrawFrame. Each benchmark makes its own BusyFrame, which sets the clock and screen size, fills a
// world through BuildBusyScene and runs it for two simulated seconds before timing starts. Wander
// keeps the two trail objects moving while the world is stepped.
struct Wander : Component {
    float phase = 0;
    void Update() override {
        phase += Time::deltaTime * 3;
        // The factor 1.3 puts y out of step with x, so the path is not one ellipse retraced on
        // each turn; x stays within 6 units of the centre and y within 3.
        transform().localPosition = {std::cos(phase) * 6, std::sin(phase * 1.3f) * 3, 0};
    }
};

void BuildBusyScene(World& world) {
    GameObject* cam = world.CreateObject("Main Camera");
    cam->transform.localPosition = {0, 0, -10};
    cam->AddComponent<Camera>();
    auto letter = std::make_shared<Sprite>();
    letter->texture = Assets::LetterPicture("A", 64);
    for (int i = 0; i < 200; ++i) {
        GameObject* o = world.CreateObject("sprite");
        // Twenty columns by ten rows: i = 45 is column 5, row 2, at (-4, -2.4).
        o->transform.localPosition = {-8 + (i % 20) * 0.8f, -4 + (i / 20) * 0.8f, 0};
        o->transform.localEulerAngles = {0, 0, i * 7.0f};
        auto* r = o->AddComponent<SpriteRenderer>();
        r->sprite = letter;
        // Every fifth sprite is half transparent, 40 of the 200, so blending is part of the load.
        r->color = Color(1, 0.5f, 0.2f, i % 5 ? 1 : 0.5f);
    }
    for (int i = 0; i < 10; ++i) {
        auto* line = world.CreateObject("line")->AddComponent<LineRenderer>();
        line->points = {{-8, -4 + i * 0.8f, 0}, {0, -3 + i * 0.8f, 0}, {8, -4 + i * 0.8f, 0}};
    }
    for (int i = 0; i < 2; ++i) {
        GameObject* o = world.CreateObject("trail");
        o->AddComponent<Wander>()->phase = i * 2.0f;
        o->AddComponent<TrailRenderer>();
    }
    for (int i = 0; i < 2; ++i) {
        world.Instantiate(
            [](GameObject& root) {
                auto* p = root.AddComponent<ParticleSystem>();
                p->looping = true;
                // 250 a second, each living 1 s, holds about 250 alive per system, 500 in the two.
                p->rateOverTime = 250;
                p->startLifetime = {1, 1};
                p->startSize = {0.1f, 0.2f};
                p->startSpeed = {1, 3};
                p->playOnAwake = true;
            },
            "particles");
    }
    world.CreateObject("EventSystem")->AddComponent<EventSystem>();
    GameObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    for (int i = 0; i < 50; ++i) {
        GameObject* e = world.CreateObject("element", canvas);
        RectTransform& r = RectTransform::Of(*e);
        r.anchorMin = r.anchorMax = {0, 0};
        // Ten columns by five rows: i = 23 is column 3, row 2, at (640, 460).
        r.anchoredPosition = {100.0f + (i % 10) * 180, 100.0f + (i / 10) * 180};
        r.sizeDelta = {160, 120};
        if (i % 2)
            e->AddComponent<Image>()->color = Color(0.2f, 0.6f, 0.9f, 1);
        else
            e->AddComponent<Text>()->text = "Abc";
    }
}

struct BusyFrame {
    BusyFrame() {
        Time::Reset();
        Screen::width = 1280;
        Screen::height = 720;
        surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(surface);
        graphics = std::make_unique<Graphics>(renderer, surface);
        world = std::make_unique<World>();
        BuildBusyScene(*world);
        // 120 frames are 2 s, twice a particle's lifetime, so births and deaths balance by then.
        for (int i = 0; i < 120; ++i)
            world->Frame(1.0f / 60); // particles reach 500
    }
    ~BusyFrame() {
        // The world goes first, while the renderer its pictures may use still exists; the surface
        // goes last because the software renderer draws into it.
        world.reset();
        graphics.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    SDL_Surface* surface;
    SDL_Renderer* renderer;
    std::unique_ptr<Graphics> graphics;
    std::unique_ptr<World> world;
};

void BM_BusyFrameHeadless(benchmark::State& state) {
    BusyFrame busy;
    for (auto _ : state)
        busy.world->Frame(1.0f / 60);
}
BENCHMARK(BM_BusyFrameHeadless)->Unit(benchmark::kMicrosecond);

// The world is not stepped between draws, so each iteration draws the same still scene.
void BM_BusyFrameDraw(benchmark::State& state) {
    BusyFrame busy;
    for (auto _ : state)
        DrawFrame(*busy.world, *busy.graphics);
}
BENCHMARK(BM_BusyFrameDraw)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
