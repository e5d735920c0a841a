#pragma once
#include <functional>
#include <string>

#include "engine/run/RunSettings.h"

class Store;
class World;

// The program's run: opens the store, the audio and the window (or the
// offscreen frame), loads the first scene, then runs frames until the window
// is closed, the script ends or the seconds are up.
class Application {
  public:
    // Returns the exit code: 0 after a normal end, 1 when there is no display
    // or a scenario expectation failed, 2 when the script is malformed.
    static int Run(const RunSettings& settings, const std::function<void(World&)>& registerScenes,
                   const std::string& firstScene);

    // The store of the run, where game code keeps settings and progress. Run
    // opens it; tests that need one open it themselves (":memory:" works).
    static Store& Prefs();
};
