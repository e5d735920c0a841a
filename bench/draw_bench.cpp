// One frame of a busy scene drawn by DrawFrame on a 1280x720 software
// renderer: 200 sprites (some turned, some faded), 10 lines and 50 flat
// panels standing in for the interface; with and without colour grading,
// drawn by Graphics' rasterizer (as the game in a window does) and through
// SDL's software geometry (as on a renderer without a frame to draw into).
// The rasterizer keeps its frames, so the frame is measured both redrawn
// whole (its background changes every frame) and still.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/ColorGrading.h"
#include "engine/render/Graphics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// A 160x48 pixel panel at a fixed place on the screen, like an interface button.
struct Panel : Renderer2D {
    Vector2 topLeft;
    Color color;
    void Draw(Graphics& graphics, const Camera&) override {
        const Vector2 corners[4] = {{topLeft.x, topLeft.y + 48},
                                    {topLeft.x + 160, topLeft.y + 48},
                                    {topLeft.x + 160, topLeft.y},
                                    topLeft};
        graphics.DrawQuad(nullptr, corners, {0, 0}, {1, 1}, color);
    }
};

class Scene {
  public:
    Scene(bool rasterized, bool graded)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32)),
          renderer(SDL_CreateSoftwareRenderer(surface)),
          graphics(rasterized ? std::make_unique<Graphics>(renderer, surface)
                              : std::make_unique<Graphics>(renderer)) {
        Screen::width = 1280;
        Screen::height = 720;
        Camera::main = nullptr;
        GameObject* eye = world.CreateObject("camera");
        eye->transform.localPosition = {0, 0, -10};
        camera = eye->AddComponent<Camera>();
        if (graded) eye->AddComponent<ColorGrading>();

        // 64x64 pixel pictures at 72 pixels per unit (the camera shows 10
        // units, 72 pixels each, from bottom to top).
        const Color tints[] = {Color::Hex(0xe5533d), Color::Hex(0x2a6fd6), Color::Hex(0xf4c542),
                               Color::Hex(0x4caf50)};
        for (int i = 0; i < 4; ++i) {
            auto sprite = std::make_shared<Sprite>();
            sprite->texture = Texture::Filled(64, 64, tints[i]);
            sprite->pixelsPerUnit = 72;
            sprites[i] = sprite;
        }
        for (int i = 0; i < 200; ++i) {
            auto* r = world.CreateObject("sprite")->AddComponent<SpriteRenderer>();
            r->sprite = sprites[i % 4];
            r->transform().localPosition = {-8.5f + (i % 20) * 0.9f, -4.2f + (i / 20) * 0.9f, 0};
            if (i % 4 == 1) r->transform().localEulerAngles = {0, 0, i * 7.0f};
            if (i % 8 == 2) r->transform().localEulerAngles = {0, 60, 0};
            if (i % 5 == 0) r->color.a = 0.6f;
            r->sortingOrder = i % 3;
        }
        for (int i = 0; i < 10; ++i) {
            auto* line = world.CreateObject("line")->AddComponent<LineRenderer>();
            for (int p = 0; p < 8; ++p)
                line->points.push_back({-8 + p * 2.2f, -4 + i * 0.9f + std::sin(p * 1.3f) * 0.4f});
            line->sortingOrder = 5;
        }
        for (int i = 0; i < 50; ++i) {
            auto* panel = world.CreateObject("panel")->AddComponent<Panel>();
            panel->topLeft = {20.0f + (i % 7) * 180, 20.0f + (i / 7) * 90};
            panel->color = Color(1, 1, 1, 0.8f);
            panel->sortingOrder = 10;
        }
    }
    ~Scene() {
        graphics.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }

    void Draw(bool whole) {
        if (whole) {
            flip = !flip;
            camera->backgroundColor = flip ? Color(0.1f, 0.1f, 0.1f) : Color(0, 0, 0);
        }
        DrawFrame(world, *graphics);
        SDL_RenderFlush(renderer);
    }

  private:
    SDL_Surface* surface;
    SDL_Renderer* renderer;
    std::unique_ptr<Graphics> graphics;
    std::shared_ptr<Sprite> sprites[4];
    World world;
    Camera* camera = nullptr;
    bool flip = false;
};

void BM_DrawFrame(benchmark::State& state) {
    Scene scene(state.range(0) != 0, state.range(1) != 0);
    for (auto _ : state)
        scene.Draw(state.range(2) == 0);
}
BENCHMARK(BM_DrawFrame)
    ->ArgsProduct({{1, 0}, {0, 1}, {0, 1}})
    ->ArgNames({"rasterized", "graded", "still"})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
