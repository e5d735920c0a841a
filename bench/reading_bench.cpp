// The reading scene in play: its whole pool falling, a finger held and
// moving with its trail and sparks, and a picture shattering every second;
// stepped headless without drawing, and drawn at 1280x720 in software.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cmath>

#include "core/Constants.h"
#include "core/ModuleHandler.h"
#include "core/checkMode.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/SpriteShatter.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "presentation/CarousalAnimation.h"
#include "reading/CharacterRelease.h"
#include "reading/PlayerScript.h"
#include "reading/ReadingAlphabetLevelManager.h"
#include "reading/UIManger.h"

#include "SceneBench.h"

namespace {

constexpr float frame = 1.0f / 60;
constexpr long long finger = 1;

struct ReadingFrame : SceneBench {
    ReadingFrame() {
        checkMode::modeset = 2;
        ModuleHandler::ReadingLevel(2);
        world->LoadSceneNow(Constants::learningScene);
        world->Frame(frame);
        CarousalAnimation& carousel = *UIManger::instance->carousal;
        carousel.PlayAndStopCarousalAnimation(); // the opening song stops
        carousel.SetLetterPop(1);
        carousel.OnClickOnCharacter();
        ReadingAlphabetLevelManager& manager = *ReadingAlphabetLevelManager::instance;
        while (!manager.player->ActiveSelf())
            world->Frame(frame); // the hand demonstration
        spawner = manager.characterRelease;
        spawner->isTutorialOn = true; // the pool is placed here instead

        // Every slot a picture, spread over the screen, falling.
        const auto& pictures = spawner->distractorSprites;
        for (size_t i = 0; i < spawner->fallingObjects.size(); ++i) {
            SpriteRenderer* slot = spawner->fallingObjects[i];
            slot->gameObject->SetActive(true);
            slot->gameObject->name = CharacterRelease::nameDistractorCharacter;
            slot->sprite = pictures[i % pictures.size()];
            spawner->fallingObjectsExplodeScript[i]->Rebuild();
            slot->transform().SetPosition(
                {-7.0f + 2.0f * static_cast<float>(i), 3.5f - 0.9f * static_cast<float>(i % 8), 0});
        }
        sparks = manager.player->GetComponent<ParticleSystem>();
        sparks->Play();
        for (int i = 0; i < 120; ++i)
            Step(); // trail, sparks and fragments at their steady state
    }

    // One frame: the finger circles low on the screen, below the pictures,
    // which come back to the top before they reach it; one shatters each second.
    void Step() {
        ++frames;
        const float a = static_cast<float>(frames) * 0.15f;
        const float x = 640 + 400 * std::cos(a), y = 660 + 30 * std::sin(a);
        Input::BeginFrame();
        if (frames == 1)
            Input::PointerDown(finger, x, y);
        else
            Input::PointerMove(finger, x, y);
        for (size_t i = 0; i < spawner->fallingObjects.size(); ++i) {
            GameObject* slot = spawner->fallingObjects[i]->gameObject;
            if (!slot->ActiveSelf() || slot->transform.Position().y < -2.0f) {
                slot->SetActive(true);
                slot->transform.SetPosition({slot->transform.Position().x, 4.5f, 0});
            }
        }
        if (frames % 60 == 0) spawner->fallingObjectsExplodeScript[(frames / 60) % 8]->Fire();
        world->Frame(frame);
    }

    // Pictures on screen, to show the scene is still the one measured.
    int Falling() const {
        int n = 0;
        for (SpriteRenderer* slot : spawner->fallingObjects)
            n += slot->gameObject->ActiveSelf() && slot->sprite;
        return n;
    }
    void Report(benchmark::State& state) const {
        state.counters["falling"] = Falling();
        state.counters["sparks"] = sparks->ParticleCount();
        state.counters["trail"] =
            static_cast<double>(sparks->gameObject->GetComponent<TrailRenderer>()->Points().size());
    }

    CharacterRelease* spawner = nullptr;
    ParticleSystem* sparks = nullptr;
    long long frames = 0;
};

void BM_ReadingFrameLogic(benchmark::State& state) {
    ReadingFrame scene;
    for (auto _ : state)
        scene.Step();
    scene.Report(state);
}
BENCHMARK(BM_ReadingFrameLogic)->Unit(benchmark::kMicrosecond);

void BM_ReadingFrameDraw(benchmark::State& state) {
    ReadingFrame scene;
    for (auto _ : state) {
        state.PauseTiming();
        scene.Step();
        state.ResumeTiming();
        DrawFrame(*scene.world, *scene.graphics);
    }
    scene.Report(state);
}
BENCHMARK(BM_ReadingFrameDraw)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
