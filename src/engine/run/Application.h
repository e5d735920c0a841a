#pragma once
#include "engine/run/RunContext.h"

class Store;

// The program's run: a RunContext for the settings, then frames until the
// window is closed, the script ends or the seconds are up.
class Application {
  public:
    // Returns the exit code: 0 after a normal end, 1 when there is no display
    // or a scenario expectation failed, 2 when the script is malformed.
    static int Run(const RunSettings& settings, const GameEntry& game);

    // The store of the run, where game code keeps settings and progress. A
    // RunContext opens it; tests that need one without a run open it
    // themselves (":memory:" works).
    static Store& Prefs();
    // The settings of the run in progress, for game code that needs one
    // (the leaderboard's address); a RunContext sets them for its run.
    static RunSettings& Settings();
};
