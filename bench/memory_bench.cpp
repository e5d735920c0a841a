// The memory scene with every card turning over and over (a turn of 0.75 s
// up, then one down), the interface avatar sliding in, after the set's
// memorising phase; stepped headless without drawing, and drawn at
// 1280x720 in software.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include "app/Game.h"
#include "cards/CardScript.h"
#include "cards/CardSetHandler.h"
#include "cards/MatchingBonusRoundManager.h"
#include "core/Constants.h"
#include "core/Enumerations.h"
#include "core/ModuleHandler.h"
#include "core/checkMode.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Graphics.h"
#include "engine/run/RunContext.h"
#include "engine/ui/Image.h"
#include "presentation/AnimationControl.h"

namespace {

constexpr float frame = 1.0f / 60;
constexpr int turnFrames = 45; // 0.75 s

RunSettings Headless() {
    RunSettings settings;
    settings.display = DisplayMode::Headless;
    settings.seed = 5;
    settings.storePath = ":memory:";
    settings.leaderboard = "off";
    return settings;
}

struct MemoryFrame {
    MemoryFrame() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(surface);
        graphics = std::make_unique<Graphics>(renderer, surface);

        world = &run.GetWorld();
        checkMode::modeset = checkMode::advanced;
        ModuleHandler::BonusRoundMemoryLevel(2);
        world->LoadSceneNow(Constants::bonusRoundMemoryScene);
        controller = MatchingBonusRoundManager::instance;
        while (controller->inputScreen->raycastTarget)
            world->Frame(frame); // the memorising phase
    }
    ~MemoryFrame() {
        // The world's pictures let go of this renderer before it goes.
        run.EndWorld();
        graphics.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }

    // One frame; every 0.75 s all cards start a turn the other way and the
    // avatar slides in again.
    void Step() {
        if (frames % turnFrames == 0) {
            faceUp = !faceUp;
            for (CardScript* card : controller->cardHandler->cards)
                faceUp ? card->ShowCard(0.75f) : card->HideCard(0.75f);
            controller->characterAnimation->ShowUIAnimation(
                faceUp ? CharacterAnimationPosition::Clapping : CharacterAnimationPosition::Idle);
        }
        ++frames;
        world->Frame(frame);
    }

    void Report(benchmark::State& state) const {
        int turning = 0;
        for (const CardScript* card : controller->cardHandler->cards)
            turning += card->gameObject->transform.localEulerAngles.y > 0;
        state.counters["cardsEdgeOn"] = turning;
    }

    SDL_Surface* surface;
    SDL_Renderer* renderer;
    std::unique_ptr<Graphics> graphics;
    RunContext run{Headless(), Game::Entry()};
    World* world = nullptr;
    MatchingBonusRoundManager* controller = nullptr;
    long long frames = 0;
    bool faceUp = false;
};

void BM_MemoryFrameLogic(benchmark::State& state) {
    MemoryFrame scene;
    for (auto _ : state)
        scene.Step();
    scene.Report(state);
}
BENCHMARK(BM_MemoryFrameLogic)->Unit(benchmark::kMicrosecond);

void BM_MemoryFrameDraw(benchmark::State& state) {
    MemoryFrame scene;
    for (auto _ : state) {
        state.PauseTiming();
        scene.Step();
        state.ResumeTiming();
        DrawFrame(*scene.world, *scene.graphics);
    }
    scene.Report(state);
}
BENCHMARK(BM_MemoryFrameDraw)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
