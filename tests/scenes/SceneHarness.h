#pragma once
#include <initializer_list>
#include <optional>
#include <string>

#include "engine/core/World.h"
#include "engine/run/RunContext.h"

class Store;

// The game as a headless run would start it, inside a test: the same run
// context as the program's (fresh engine and game state), a store in memory
// prepared by the test, the game's scenes and the first scene loaded.
// Scripts drive it exactly as `--run` does.
class SceneHarness {
  public:
    using Prepare = RunContext::PrepareStore;
    // The leaderboard is off unless the test gives the address of its server;
    // the screen has the headless default density unless `dpi` is given.
    explicit SceneHarness(const Prepare& prepare = {}, int width = 1280, int height = 720,
                          const std::string& leaderboard = "off",
                          std::optional<float> dpi = std::nullopt);
    // The same with another set of scenes (for a run that lacks one).
    SceneHarness(const Prepare& prepare, const GameEntry& game);

    // Plays a scenario script; returns its exit code (0 passed, 1 expectation
    // failed, 2 malformed). Messages collect in `errors`.
    int Run(const std::string& script);
    // Plays tests/scenes/scripts/<name>; one that cannot be read gives 2 and
    // says so in `errors`.
    int RunScriptFile(const std::string& name);
    // The text of tests/scenes/scripts/<name>; empty when it cannot be read.
    static std::string ScriptFile(const std::string& name);
    // A store for a boy past the first run, with `progress` levels done.
    static Prepare Boy(int progress);
    // Registers empty stand-ins for scenes the game does not have yet.
    void StandInScenes(std::initializer_list<const char*> names);

    // Ends the run as the program does (the scene closes), keeping the store
    // open for the test to read.
    void EndRun() { run.EndWorld(); }

    World& world() { return run.GetWorld(); }
    Store& store() { return run.GetStore(); }
    std::string errors;

  private:
    RunContext run;
};
