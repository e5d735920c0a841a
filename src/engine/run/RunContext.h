#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/run/RunSettings.h"

class Backend;
class Store;
class World;

// What the engine needs of a game to run it.
struct GameEntry {
    // Registers the game's scenes for a run with these settings (the game
    // takes what it needs of them, as the leaderboard's address).
    std::function<void(World&, const RunSettings&)> registerScenes;
    std::string firstScene;
    // Puts the game's own run-long state (its statics) back to a new run's
    // values; called as a run starts and as it ends.
    std::function<void()> resetState;
};

// One run of a game: the store, the audio, the world and the backend that
// shows it, made in that order and ended in reverse. The program's run and
// the tests' runs are made by it alike.
//
// Starting and ending a run put every static the engine keeps back to a new
// run's values: the clock, the input, the screen size, the main camera, the
// working event system, the focused text field, the record of sounds played,
// the HTTP requests in flight (dropped unanswered), the loaded pictures,
// letters, fonts, sounds and skeletons, the run's settings and (at the end)
// the random sequence, which is seeded afresh; the game's statics go back
// through its resetState. So two runs in a row in one process see nothing of
// each other. Kept across runs: the log level and sink and the asset folder,
// which the program sets before a run, and the draw passes, which hold no
// state.
class RunContext {
  public:
    // Fills the store before the game sees it (tests prepare a player).
    using PrepareStore = std::function<void(Store&)>;

    // Opens the store (settings.storePath, or Store::DefaultPath()), the audio
    // and the window or offscreen frame, then registers the game's scenes and
    // builds the first one. The sound device (none when headless)
    // opens at the start of the second frame, once the first picture is
    // shown. Without a window (its reason logged) the run has no world: see
    // Started.
    RunContext(const RunSettings& settings, const GameEntry& game,
               const PrepareStore& prepare = {});
    ~RunContext();
    RunContext(const RunContext&) = delete;
    RunContext& operator=(const RunContext&) = delete;

    bool Started() const { return backend != nullptr; }
    World& GetWorld() { return *world; }
    Backend& GetBackend() { return *backend; }
    Store& GetStore();

    // Ends the world (its scene closes, as when the program ends) and the
    // backend now, keeping the store open to be read.
    void EndWorld();

  private:
    std::function<void()> resetGame;
    // The backend is declared first so that it goes last: the world's
    // textures release their copies on its renderer before it is destroyed.
    std::unique_ptr<Backend> backend;
    std::unique_ptr<World> world;
};
