#include "engine/run/Application.h"

#include <SDL.h>

#include <cstdio>
#include <iostream>

#include "engine/core/Time.h"
#include "engine/platform/Backend.h"
#include "engine/platform/sdl/WindowBackend.h"
#include "engine/run/ScenarioScript.h"
#include "engine/store/Store.h"

namespace {

// Whether game time remains before `seconds`. A frame that would end within
// half a frame of it is not run, so S seconds headless are round(S * 60) frames.
bool TimeLeft(const std::optional<double>& seconds) {
    return !seconds || Time::time + Backend::virtualFrame / 2 < *seconds;
}

// Plays the script, if any, then runs frames until the window closes or the
// seconds are up (a script without --seconds ends the run with it).
int RunFrames(RunContext& run, const std::optional<ScenarioScript>& script,
              const std::optional<double>& seconds) {
    Backend& backend = run.GetBackend();
    if (script) {
        const int code = script->Run(backend, run.GetStore(), std::cout, std::cerr);
        if (code != 0 || !seconds) return code;
        // A script that ended away from the focus gives it back, so that
        // the run goes on to its end.
        backend.SetFocus(true);
    }
    while (!backend.QuitRequested() && TimeLeft(seconds))
        backend.Frame(backend.FrameTime(), {});
    return 0;
}

} // namespace

int Application::Run(const RunSettings& settings, const GameEntry& game) {
    std::optional<ScenarioScript> script;
    if (!settings.script.empty()) {
        script = ScenarioScript::Load(settings.script);
        if (!script->Error().empty()) {
            std::cerr << script->Error() << '\n';
            return 2;
        }
    }
    if (settings.display != DisplayMode::Headless && !WindowBackend::VideoAvailable()) {
        std::fputs("lettertrain: no display found; use --headless to run without a window\n",
                   stderr);
        SDL_Quit();
        return 1;
    }

    int code = 1;
    {
        RunContext run(settings, game);
        if (run.Started()) code = RunFrames(run, script, settings.seconds);
    }
    SDL_Quit();
    return code;
}
