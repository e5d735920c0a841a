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
};
