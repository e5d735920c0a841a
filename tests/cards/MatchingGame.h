#pragma once
#include <string>
#include <vector>

#include "core/Enumerations.h"
#include "scenes/SceneGame.h"

class CardScript;
class CardSetHandler;
class GameObject;
class LineRenderer;
class MatchingBonusRoundManager;
class RandomLetterGenerator;
struct SoundPlay;

// A card scene as a level button opens it: a prepared store, the mode,
// letter case and level chosen, then "BonusRoundMatchMaking2" (or, for the
// memory game, "BonusRoundMemory1") loaded from the main menu. Time runs on the virtual clock, one
// frame of 1/60 s at a time; the finger goes through the same input path as a real one.
class MatchingGame : public SceneGame {
  public:
    struct Setup {
        int mode = 2;     // 1 beginner, 2 advanced
        int caseCode = 2; // 1 small letters, 2 capital letters
        int progress = 1; // "LevelList"
        unsigned seed = 7;
        int width = 1280, height = 720;
        GameModule game = GameModule::MATCHING;
    };
    // Capital memory in advanced mode, after capital writing.
    static Setup Memory() {
        Setup setup;
        setup.game = GameModule::MEMORY;
        setup.progress = 5;
        return setup;
    }
    explicit MatchingGame(const Setup& setup);
    MatchingGame() : MatchingGame(Setup{}) {}

    // Runs until the dealt set takes touches.
    void WaitForPlay();

    CardScript& Card(int place);
    // The place of the card that pairs with the card at `place`.
    int TwinOf(int place);
    // A drag from the middle of card `from` to the middle of card `to`.
    void Drag(int from, int to);
    // A drag from card `from` to a screen point (top-left pixels).
    void DragTo(int from, float x, float y);
    // A drag that stays on card `place`, ending off its middle.
    void DragWithin(int place);
    // A tap on card `place`.
    void Tap(int place);
    // Clears the set shown, pair by pair, and waits for the next button.
    void ClearSet();

    // Sounds started since the last call, by group (or clip name without one),
    // but for the short cues of the cue player (answers, touches, turns).
    std::vector<std::string> Sounds();
    static constexpr const char* cuePlayer = "SoundManager/cueAudioSource";
    // The screen centre (top-left pixels) of an element.
    static void CentreOf(const GameObject& element, float& x, float& y);

    MatchingBonusRoundManager& Controller();
    CardSetHandler& Handler();
    RandomLetterGenerator& Generator();
    LineRenderer& String();
    bool InputBlocked();

  private:
    size_t heard = 0;
};
