#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"

class CharacterFillScript;
class GameObject;
class LineRenderer;
class WritingSound;
class WritingTutorial;

// The controller of the writing scene. For the letter the child picks it
// puts a fresh copy of the letter's tracing template on the screen, hands it
// the shared stroke lines, shows the pen and starts the tutorial; when the
// letter is drawn it records the progress; the next button removes the
// letter and returns to the letter selection with the following letter, or
// to the main menu after Z. WritingLevel of ModuleHandler chooses the case:
// 1 small letters, anything else capitals.
class WritingObjectHandler : public Component {
  public:
    static inline WritingObjectHandler* instance = nullptr;

    WritingSound* writingSoundScript = nullptr;
    GameObject* player = nullptr; // the pen
    WritingTutorial* tutorial = nullptr;
    // Stroke k of the letter on screen draws into line k.
    std::vector<LineRenderer*> lines;
    // Templates of A to Z and a to z; each makes a copy with a CharacterFillScript on its root.
    std::vector<Template> upperCaseAlphabet, lowerCaseAlphabet;
    GameObject* letterParent = nullptr;

    // Puts letter `characterIndex` (0 = A ... 25 = Z) on the screen.
    void ShowLetters(int characterIndex);
    // Removes the letter and moves on to the next one, or after Z to the main menu.
    void NextCharacter();
    // The play view's back button: the letter goes, with everything it still
    // had to do, and the selection returns with the same letter in front.
    void OnBackButtonClicked();
    // Removes the letter and puts the scene at rest. What the letter still
    // had to do ends with it (its name still to be said, the step on after
    // the small z), so that none of it acts on the letter picked next.
    void HideCharacter();
    void TutorialStatusSetter(bool status);
    void PlayCurrentCharacterLetterSound();
    // After the last letter: the progress number and the train's next stop;
    // after the small z the child is taken on by itself.
    void LevelDrawn();
    // The avatar dances; in advanced mode the letter counter goes up.
    void UpdateWritingAlphabetIndex();

    CharacterFillScript* CurrentCharacter() const { return currentcharacter; }
    int CurrentCharacterIndex() const { return currentCharacterIndex; }

  protected:
    void Awake() override { instance = this; }
    void OnEnable() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

  private:
    static bool SmallLetters();
    void EmptyLines();
    // The selection screen with `letter` in front, and the avatar by the carousel.
    void BackToSelection(int letter);
    Routine PointOut();
    Routine SayLetter(int characterIndex);
    Routine NextCharacterAfter3Sec();

    int currentCharacterIndex = 0;
    CharacterFillScript* currentcharacter = nullptr;
};
