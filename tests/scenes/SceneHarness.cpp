#include "scenes/SceneHarness.h"

#include "app/Game.h"
#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Store.h"
#include "engine/Time.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/headless/ScenarioScript.h"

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
