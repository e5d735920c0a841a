#pragma once
#include "engine/core/Routine.h"
#include "writing/BaseView.h"

class Animator;
class GameObject;

// The play view around the letter being traced: the backdrop behind the
// letter, the next button, and the halo that grows behind a finished letter.
class GamePlayView : public BaseView {
  public:
    GameObject* landscapeScreen = nullptr; // shown exactly while the view is
    GameObject* nextCharacterButton = nullptr;
    GameObject* haloEffect = nullptr;
    Animator* haloAnimator = nullptr;
    Animator* backgroundAnimator = nullptr;

    // Grows the halo from nothing to full size over effectTime (show), or
    // shrinks it back; then the halo and the backdrop play their letter state.
    void HaloEffectHandler(float effectTime, bool show);
    void NextButtonStatusChange(bool status);
    // The halo and the backdrop at rest.
    void SetIntoIdealState();
    // Back to the letter selection.
    void OnHomeClick();
    void HidePanel();
    // Raises the erase event; the scene leaves the erase button out, since
    // nothing listens to it.
    void OnEraseClick();
    void OnBackClick();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Routine Halo(float effectTime, float from, float to);
};
