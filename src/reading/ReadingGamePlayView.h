#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

class Animator;
class Button;
class Image;
class RectTransform;
struct Sprite;

// The play view over the falling letters: the next button that moves on
// after a finished letter, and the halo, the finished letter growing in the
// middle of the screen in a ring of light. A card at the top shows the
// letter being looked for, so a child who forgot it can see it again.
class ReadingGamePlayView : public Component {
  public:
    Animator* animator = nullptr; // the halo's animator
    Button* nextButton = nullptr;
    RectTransform* haloEfffect = nullptr;
    Image* haloLetter = nullptr;
    // The letter being looked for, on a card at the top while letters fall.
    Image* targetLetter = nullptr;

    // Puts `letter` on the target card.
    void ShowTarget(std::shared_ptr<Sprite> letter);
    // Shows or hides the next button and disarms its two other behaviours.
    void NextButtonStatusSet(bool status);
    // Grows the halo with the letter from 0 to full size over effectTime
    // (show), or shrinks it back; then the halo's animation plays.
    void HaloEffectHandler(float effectTime, std::shared_ptr<Sprite> letterSprite,
                           Color letterColor, bool show);
    // The next button's action: back to the letter selection with the
    // following letter in front, or after Z to the main menu.
    void OnNextButtonCLickes();
    void indexSetter(int index) { alphabetIndex = index; }
    // Arms the next button to first only put the halo away, then advance
    // after a fade. The belt's index is not needed here.
    void BeltColorChangeFunction(int index);
    // Hides the next button and presses it by itself 4.5 s later.
    void NextButtoAutoClick();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void ShowNextButton(bool shown);
    void HideHalo();
    void BackToSelection();
    void BackToMainMenu();
    void ResetAvatar();
    Routine Halo(float effectTime, float from, float to);
    Routine FadeOut();
    Routine AutoClick();

    int alphabetIndex = 0;
    bool characterDrawnBool = false;
    bool checkLevelChange = false;
    RoutineHandle fadeOut;
};
