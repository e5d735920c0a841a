// The matching scene in play: a full set of cards, a finger holding the
// string from a card and circling between the columns, the sparkles at its
// free end; stepped headless without drawing, and drawn at 1280x720 in
// software.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cmath>

#include "cards/CardScript.h"
#include "cards/CardSetHandler.h"
#include "cards/MatchingBonusRoundManager.h"
#include "cards/StringScript.h"
#include "core/Constants.h"
#include "core/ModuleHandler.h"
#include "core/checkMode.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Graphics.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include "SceneBench.h"

namespace {

constexpr float frame = 1.0f / 60;
constexpr long long finger = 1;

struct MatchingFrame : SceneBench {
    MatchingFrame() {
        checkMode::modeset = checkMode::advanced;
        ModuleHandler::BonusRoundMatchMakingLevel(2);
        world->LoadSceneNow(Constants::bonusRoundMatchMakingScene);
        controller = MatchingBonusRoundManager::instance;
        while (controller->inputScreen->raycastTarget)
            world->Frame(frame); // the cards come in

        // The finger goes down on the first card and drags its string out.
        float x = 0, y = 0, w = 0, h = 0;
        controller->cardHandler->cards[0]->gameObject->GetComponent<RectTransform>()->ScreenRect(
            x, y, w, h);
        Input::BeginFrame();
        Input::PointerDown(finger, x + w / 2, y + h / 2);
        world->Frame(frame);
        for (int i = 0; i < 120; ++i)
            Step(); // the string out and its sparkles at their steady state
    }
    ~MatchingFrame() {
        Input::BeginFrame();
        Input::PointerUp(finger, 640, 360);
        world->Frame(frame);
    }

    // One frame: the finger circles between the two columns.
    void Step() {
        ++frames;
        const float a = static_cast<float>(frames) * 0.1f;
        Input::BeginFrame();
        Input::PointerMove(finger, 640 + 150 * std::cos(a), 360 + 200 * std::sin(a));
        world->Frame(frame);
    }

    void Report(benchmark::State& state) const {
        const StringScript& string = *controller->cardHandler->lineRendarerScript;
        state.counters["string"] = string.lineRenderer->Enabled();
        state.counters["sparkles"] = string.particle->ParticleCount();
    }

    MatchingBonusRoundManager* controller = nullptr;
    long long frames = 0;
};

void BM_MatchingFrameLogic(benchmark::State& state) {
    MatchingFrame scene;
    for (auto _ : state)
        scene.Step();
    scene.Report(state);
}
BENCHMARK(BM_MatchingFrameLogic)->Unit(benchmark::kMicrosecond);

void BM_MatchingFrameDraw(benchmark::State& state) {
    MatchingFrame scene;
    for (auto _ : state) {
        state.PauseTiming();
        scene.Step();
        state.ResumeTiming();
        DrawFrame(*scene.world, *scene.graphics);
    }
    scene.Report(state);
}
BENCHMARK(BM_MatchingFrameDraw)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
