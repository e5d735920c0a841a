// The writing scene while a letter is traced: a finger held and moving along
// the strokes of W (its longest letter), the pen's sparkles, the stroke line
// growing and a chime at every point; stepped headless without drawing, and
// drawn at 1280x720 in software. A finished W is put back at once, outside
// the measured time, so every measured frame is one of tracing.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cmath>

#include "core/Constants.h"
#include "core/ModuleHandler.h"
#include "core/checkMode.h"
#include "engine/audio/Audio.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/LineRenderer.h"
#include "presentation/CarousalAnimation.h"
#include "writing/CharacterFillScript.h"
#include "writing/UIManager.h"
#include "writing/WritingObjectHandler.h"

#include "SceneBench.h"

namespace {

constexpr float frame = 1.0f / 60;
constexpr long long finger = 1;
constexpr int letterW = 22;
constexpr float stepPerFrame = 0.1f; // world units: a child's pace

struct WritingFrame : SceneBench {
    WritingFrame() {
        checkMode::modeset = 2;
        ModuleHandler::WritingLevel(2);
        world->LoadSceneNow(Constants::writingScene);
        world->Frame(frame);
        CarousalAnimation& carousel = *UIManager::instance->carousal;
        carousel.PlayAndStopCarousalAnimation(); // the opening song stops
        carousel.SetLetterPop(letterW);
        carousel.OnClickOnCharacter();
        controller = WritingObjectHandler::instance;
        sparkles = controller->player->GetComponent<ParticleSystem>();
        for (int i = 0; i < 120; ++i)
            Step(); // sparkles and the line at their steady state
    }

    bool Drawn() const {
        const CharacterFillScript& letter = *controller->CurrentCharacter();
        return !letter.paths.back().pathPoints.back()->Enabled();
    }

    // A fresh W, the finger lifted, as after the next button and a pick.
    void NewLetter() {
        Input::BeginFrame();
        Input::PointerUp(finger, 0, 0);
        world->Frame(frame);
        controller->NextCharacter(); // back to the selection, the halo put away
        CarousalAnimation& carousel = *UIManager::instance->carousal;
        carousel.SetLetterPop(letterW);
        carousel.OnClickOnCharacter();
        world->Frame(frame);
        Audio::ClearPlayLog();
        stroke = 0;
        target = 0;
        down = false;
    }

    // One frame: the finger a step further toward the next point of the stroke.
    void Step() {
        const CharacterFillScript& letter = *controller->CurrentCharacter();
        const auto& points = letter.paths[stroke].pathPoints;
        const Vector3 goal = points[target]->transform().Position();
        const Vector3 gap = goal - at;
        if (!down) {
            at = goal;
        } else if (gap.Length() <= stepPerFrame) {
            at = goal;
            if (target + 1 < points.size()) ++target;
        } else {
            at = at + gap * (stepPerFrame / gap.Length());
        }
        const Vector3 pixel = Camera::main->WorldToScreenPoint(at);
        const float x = pixel.x, y = static_cast<float>(Screen::height) - pixel.y;
        Input::BeginFrame();
        if (!down)
            Input::PointerDown(finger, x, y);
        else
            Input::PointerMove(finger, x, y);
        down = true;
        world->Frame(frame);
        // The stroke done, the next one starts where it starts.
        if (!points.back()->Enabled() && stroke + 1 < letter.paths.size()) {
            ++stroke;
            target = 0;
        }
    }

    void Report(benchmark::State& state) const {
        state.counters["sparkles"] = sparkles->ParticleCount();
        state.counters["lineVertices"] = controller->lines[0]->PositionCount();
    }

    WritingObjectHandler* controller = nullptr;
    ParticleSystem* sparkles = nullptr;
    size_t stroke = 0, target = 0;
    Vector3 at;
    bool down = false;
};

void BM_WritingFrameLogic(benchmark::State& state) {
    WritingFrame scene;
    for (auto _ : state) {
        if (scene.Drawn()) {
            state.PauseTiming();
            scene.NewLetter();
            state.ResumeTiming();
        }
        scene.Step();
    }
    scene.Report(state);
}
BENCHMARK(BM_WritingFrameLogic)->Unit(benchmark::kMicrosecond);

void BM_WritingFrameDraw(benchmark::State& state) {
    WritingFrame scene;
    for (auto _ : state) {
        state.PauseTiming();
        if (scene.Drawn()) scene.NewLetter();
        scene.Step();
        state.ResumeTiming();
        DrawFrame(*scene.world, *scene.graphics);
    }
    scene.Report(state);
}
BENCHMARK(BM_WritingFrameDraw)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
