#pragma once
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "engine/core/World.h"

class HeadlessBackend;
class Store;

// The game as a headless run would start it, inside a test: fresh run state,
// a store prepared by the test, the game's scenes and the first scene
// loaded. Scripts drive it exactly as `--run` does.
class SceneHarness {
  public:
    using Prepare = std::function<void(Store&)>;
    explicit SceneHarness(const Prepare& prepare = {}, int width = 1280, int height = 720);
    ~SceneHarness();

    // Plays a scenario script; returns its exit code (0 passed, 1 expectation
    // failed, 2 malformed). Messages collect in `errors`.
    int Run(const std::string& script);
    // Registers empty stand-ins for scenes the game does not have yet.
    void StandInScenes(std::initializer_list<const char*> names);

    // Ends the run as the program does (the scene closes), keeping the store
    // open for the test to read.
    void EndRun();

    World& world() { return *worldPtr; }
    Store& store();
    std::string errors;

  private:
    std::unique_ptr<HeadlessBackend> backend;
    std::unique_ptr<World> worldPtr;
};
