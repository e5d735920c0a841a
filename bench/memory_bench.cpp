// The memory scene with every card turning over and over (a turn of 0.75 s
// up, then one down), the interface avatar sliding in, after the set's
// memorising phase; stepped headless without drawing, and drawn at
// 1280x720 in software.
#include <benchmark/benchmark.h>

#include <SDL.h>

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
#include "engine/ui/Image.h"
#include "presentation/AnimationControl.h"

#include "SceneBench.h"

namespace {

constexpr float frame = 1.0f / 60;
constexpr int turnFrames = 45; // 0.75 s

struct MemoryFrame : SceneBench {
    MemoryFrame() {
        checkMode::modeset = checkMode::advanced;
        ModuleHandler::BonusRoundMemoryLevel(2);
        world->LoadSceneNow(Constants::bonusRoundMemoryScene);
        controller = MatchingBonusRoundManager::instance;
        while (controller->inputScreen->raycastTarget)
            world->Frame(frame); // the memorising phase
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
