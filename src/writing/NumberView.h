#pragma once
#include "engine/core/Routine.h"
#include "writing/BaseView.h"

class Animator;
class Button;
class Image;

// The letter selection screen: the letter carousel with its left, right and
// whole-alphabet buttons. Each time it is shown the celebration bursts once,
// and once the carousel lets go of the screen a voice asks the child to pick
// a letter.
class NumberView : public BaseView {
  public:
    Button* carousalButton = nullptr; // the carousel's tap area
    Image* InputScreen = nullptr;     // the blocker the carousel raises while the song plays
    Image* leftButton = nullptr;
    Image* rightButton = nullptr;
    Image* playWholeAlphabetButton = nullptr;
    Animator* buttonAnimator = nullptr;

    // The child picked the letter in front: on to the play view.
    void OnCharacterClick();
    // Back to the home screen.
    void BackButtonClick();
    // The right button shows exactly when `status` holds, in either mode.
    void RightButtonSetter(bool status);
    // Shows (opaque) or hides (transparent) the three buttons, keeping their colours.
    void WholeScreenButtonsSetter(bool status);

  protected:
    void OnEnable() override;

  private:
    Routine Celebrate();
    Routine PromptWhenFree();
};
