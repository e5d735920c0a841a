#pragma once
#include <SDL.h>

#include <memory>

#include "app/Game.h"
#include "engine/core/World.h"
#include "engine/render/Graphics.h"
#include "engine/run/RunContext.h"

// What the scene benchmarks share: the game run headless with seed 5 on a
// store in memory, and a 1280x720 frame drawn in software to draw it into.
struct SceneBench {
    SceneBench()
        : surface(SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32)),
          renderer(SDL_CreateSoftwareRenderer(surface)),
          graphics(std::make_unique<Graphics>(renderer, surface)) {}
    ~SceneBench() {
        // The world's pictures let go of this renderer before it goes.
        run.EndWorld();
        graphics.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    SceneBench(const SceneBench&) = delete;
    SceneBench& operator=(const SceneBench&) = delete;

    static RunSettings Headless() {
        RunSettings settings;
        settings.display = DisplayMode::Headless;
        settings.seed = 5;
        settings.storePath = ":memory:";
        settings.leaderboard = "off";
        return settings;
    }

    RunContext run{Headless(), Game::Entry()};
    World* world = &run.GetWorld();
    SDL_Surface* surface;
    SDL_Renderer* renderer;
    std::unique_ptr<Graphics> graphics;
};
