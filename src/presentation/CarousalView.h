#pragma once

class Image;

// The letter selection screen that shows the letter carousel, as the
// carousel sees it. The reading and the writing scenes each give one; the
// carousel calls it after every turn, while the song plays and when the
// child picks a letter.
class CarousalView {
  public:
    virtual ~CarousalView() = default;

    // Shows or hides the left and right buttons for the carousel's front letter.
    virtual void CarousalButtonHandler() = 0;
    // Opacity 1 (true) or 0 (false) for the left, right and whole-alphabet buttons.
    virtual void WholeScreenButtonsSetter(bool status) = 0;
    // The screen's full-screen input blocker (may be null); the carousel makes
    // it catch touches while the song plays.
    virtual Image* InputScreen() = 0;
    // The child picked `letter` (0 = A ... 25 = Z): the game starts with it.
    virtual void OnCharacterClick(int letter) = 0;
    // Plays the play button's shake.
    virtual void ButtonShake() = 0;
};
