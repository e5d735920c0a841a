#include "engine/run/Application.h"

#include <SDL.h>

#include <cstdio>
#include <iostream>
#include <memory>

#include "engine/audio/Audio.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "engine/platform/sdl/WindowBackend.h"
#include "engine/run/ScenarioScript.h"
#include "engine/store/Store.h"

namespace {

// Whether game time remains before `seconds`. A frame that would end within
// half a frame of it is not run, so S seconds headless are round(S * 60) frames.
bool TimeLeft(const std::optional<double>& seconds) {
    return !seconds || Time::time + Backend::virtualFrame / 2 < *seconds;
}

std::unique_ptr<Backend> MakeBackend(World& world, const RunSettings& settings) {
    if (settings.display == DisplayMode::Headless)
        return std::make_unique<HeadlessBackend>(world, settings.width, settings.height);
    return WindowBackend::Open(world, settings.width, settings.height,
                               settings.display == DisplayMode::Fullscreen);
}

// Plays the script, if any, then runs frames until the window closes or the
// seconds are up (a script without --seconds ends the run with it).
int RunFrames(Backend& backend, const std::optional<ScenarioScript>& script,
              const std::optional<double>& seconds) {
    if (script) {
        const int code = script->Run(backend, Application::Prefs(), std::cout, std::cerr);
        if (code != 0 || !seconds) return code;
    }
    while (!backend.QuitRequested() && TimeLeft(seconds))
        backend.Frame(backend.FrameTime(), {});
    return 0;
}

} // namespace

Store& Application::Prefs() {
    static Store store;
    return store;
}

int Application::Run(const RunSettings& settings, const std::function<void(World&)>& registerScenes,
                     const std::string& firstScene) {
    const bool headless = settings.display == DisplayMode::Headless;
    std::optional<ScenarioScript> script;
    if (!settings.script.empty()) {
        script = ScenarioScript::Load(settings.script);
        if (!script->Error().empty()) {
            std::cerr << script->Error() << '\n';
            return 2;
        }
    }
    if (!headless && !WindowBackend::VideoAvailable()) {
        std::fputs("lettertrain: no display found; use --headless to run without a window\n",
                   stderr);
        SDL_Quit();
        return 1;
    }

    Time::Reset();
    Input::Reset();
    if (settings.seed) Random::Seed(*settings.seed);
    Prefs().Open(settings.storePath.empty() ? Store::DefaultPath() : settings.storePath);
    Audio::Open(!headless); // without a device the game runs silent; Audio says why

    int code = 1;
    {
        // The backend is declared first so that it goes last: the world's
        // textures release their copies on its renderer before it is destroyed.
        std::unique_ptr<Backend> backend;
        World world;
        backend = MakeBackend(world, settings);
        if (backend) {
            registerScenes(world);
            world.LoadSceneNow(firstScene);
            code = RunFrames(*backend, script, settings.seconds);
        }
    }
    Audio::Close();
    Prefs().Close();
    SDL_Quit();
    return code;
}
