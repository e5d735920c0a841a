#pragma once
#include <string>
#include <vector>

#include "scenes/SceneGame.h"

class CarousalAnimation;
class CharacterRelease;
class GameObject;
class ReadingAlphabetLevelManager;

// The reading scene as a level button opens it: a prepared store and player
// record, the mode and letter case chosen, then "Reading" loaded from the
// main menu, and its opening song stopped by the play/stop button. Time runs
// on the virtual clock, one frame of 1/60 s at a time.
class ReadingGame : public SceneGame {
  public:
    struct Setup {
        int mode = 2;          // 1 beginner, 2 advanced
        int caseCode = 2;      // 1 small letters, 2 capital letters
        int progress = 0;      // "LevelList"
        int letterCounter = 0; // "ReadCap" or "ReadSmall"
        unsigned seed = 7;
        int width = 1280, height = 720;  // the screen, in pixels
        std::string leaderboard = "off"; // the leaderboard's address
    };
    explicit ReadingGame(const Setup& setup);
    ReadingGame() : ReadingGame(Setup{}) {}

    // Turns the carousel to `letter` and picks it.
    void ChooseLetter(int letter);
    // Runs until the hand demonstration is over and the child may cut.
    void WaitForPlay();
    // An active falling object with that name, or null.
    GameObject* Falling(const std::string& name);

    ReadingAlphabetLevelManager& Manager();
    CharacterRelease& Spawner();
    CarousalAnimation& Carousel();
};

// The longest run of other objects between two target letters ("Main") in a
// list of released objects' names.
int LongestGap(const std::vector<std::string>& names);
