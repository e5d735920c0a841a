#pragma once
#include <functional>
#include <string>

#include "core/Enumerations.h"
#include "menu/UIMainUIManager.h"
#include "scenes/SceneHarness.h"

class GameObject;
class Store;

// A run of the game for the menu's tests: a store prepared for a player, and
// stand-ins for the four game scenes that finish their level the moment they
// start, as the games do on their last letter or set, and go back to the
// menu.
class MenuRun {
  public:
    // A player who has chosen `gender` (NONE: an empty store) with `progress`.
    // The leaderboard is off unless `leaderboard` gives a server's address.
    MenuRun(Gender gender, int progress, int width = 1280, int height = 720,
            const std::string& leaderboard = "off");

    // Plays tests/scenes/scripts/<name>; returns its exit code.
    int RunScript(const std::string& name);
    int Run(const std::string& script) { return game.Run(script); }
    // Runs frames of 1/60 s until `done` holds; returns the seconds it took,
    // or -1 when it did not hold within `limit` seconds.
    double SecondsUntil(const std::function<bool()>& done, double limit);
    void Frames(double seconds);

    UIMainUIManager& Menu() const { return *UIMainUIManager::instance; }
    // The train's position, in canvas units.
    float TrainPosition() const;
    bool TrainBlocked() const;
    // The box whose marker flashes, or -1 (several: the first).
    int FlashingBox() const;
    bool Dimmed() const;
    // The texture the chosen avatar's costume is drawn with.
    std::string CostumeTexture() const;

    SceneHarness game;
    std::string& errors() { return game.errors; }
};
