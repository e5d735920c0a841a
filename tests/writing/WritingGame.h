#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "scenes/SceneGame.h"

class CarousalAnimation;
class CharacterFillScript;
class GameObject;
class GamePlayView;
class WritingObjectHandler;
class WritingTutorial;

// The writing scene as a level button opens it: a prepared store and player
// record, the mode and letter case chosen, then "Writing" loaded from the
// main menu, and its opening song stopped by the play/stop button. Time runs
// on the virtual clock, one frame of 1/60 s at a time; the finger is the
// scripts' finger.
class WritingGame : public SceneGame {
  public:
    struct Setup {
        int mode = 2;          // 1 beginner, 2 advanced
        int caseCode = 2;      // 1 small letters, 2 capital letters
        int progress = 4;      // "LevelList": capital writing is open
        int letterCounter = 0; // "WriteCap" or "WriteSmall"
        unsigned seed = 7;
        int width = 1280, height = 720; // the screen, in pixels
    };
    explicit WritingGame(const Setup& setup);
    WritingGame() : WritingGame(Setup{}) {}

    // Turns the carousel to `letter` and taps it.
    void ChooseLetter(int letter);
    // Puts the finger down on a point of the letter on screen, holds it for
    // a few frames and lifts it.
    void Touch(int stroke, int point);
    // Touches every point of the strokes from `stroke` on, in order.
    void TraceFrom(int stroke);
    // The screen pixel (from the top left) of a world position.
    static Vector2 Pixel(Vector3 world);

    // The copy of the letter on screen, or null.
    CharacterFillScript* Letter();
    GameObject* Point(int stroke, int point);
    // Names of the clips started since the log was last cleared, by group.
    static std::vector<std::string> Played(const std::string& group);

    WritingObjectHandler& Controller();
    WritingTutorial& Tutorial();
    GamePlayView& PlayView();
    CarousalAnimation& Carousel();
};
