#include "scenes/SceneHarness.h"

#include "app/Game.h"
#include "engine/audio/Audio.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "engine/render/Camera.h"
#include "engine/run/Application.h"
#include "engine/run/ScenarioScript.h"
#include "engine/store/Store.h"

SceneHarness::SceneHarness(const Prepare& prepare, int width, int height) {
    Time::Reset();
    Input::Reset();
    Game::ResetRunState();
    Camera::main = nullptr;
    Application::Prefs().Open(":memory:");
    if (prepare) prepare(Application::Prefs());
    Audio::Open(false);
    Audio::ClearPlayLog();
    worldPtr = std::make_unique<World>();
    backend = std::make_unique<HeadlessBackend>(*worldPtr, width, height);
    Game::RegisterScenes(*worldPtr);
    worldPtr->LoadSceneNow(Game::FirstScene());
}

SceneHarness::~SceneHarness() {
    EndRun();
    Audio::Close();
    Application::Prefs().Close();
}

void SceneHarness::EndRun() {
    // The world goes first: its textures let go of the backend's renderer.
    worldPtr.reset();
    backend.reset();
}

Store& SceneHarness::store() {
    return Application::Prefs();
}

int SceneHarness::Run(const std::string& script) {
    std::ostringstream out, err;
    const int code = ScenarioScript("test", script).Run(*backend, store(), out, err);
    errors += err.str();
    return code;
}

void SceneHarness::StandInScenes(std::initializer_list<const char*> names) {
    for (const char* name : names)
        worldPtr->RegisterScene(name, [](World&) {});
}
