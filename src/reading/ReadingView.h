#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class Animator;
class Button;
class GameObject;
class Image;

// The letter selection screen: the letter carousel with its left, right and
// whole-alphabet buttons. Picking the letter in front starts the game with
// it; the play view comes back here after each letter. Each time the screen
// is shown, once the carousel lets go of the screen, a voice asks the child
// to pick a letter.
class ReadingView : public Component {
  public:
    Button* carousalButton = nullptr; // the carousel's tap area
    Image* leftButton = nullptr;
    Image* rightButton = nullptr;
    Image* playWholeAlphabetButton = nullptr;
    Image* InputScreen = nullptr; // the input blocker the carousel raises while it turns
    Animator* ButtonnAnimator = nullptr;

    void OnCharacterButtonClick(int characterIndex);
    // Back from the play view to `nextPanel` (this screen).
    void OnBackButtonClick(GameObject* nextPanel);
    // Advanced mode: the right button only while `status`; beginner mode: always.
    void RightButtonSetter(bool status);
    // Shows (opaque) or hides (transparent) the three buttons, keeping their colours.
    void WholeScreenButtonsSetter(bool status);

  protected:
    void OnEnable() override;

  private:
    Routine PromptWhenFree();

    int levelIndex = 0;
};
