#pragma once
#include "engine/core/Component.h"

// Makes the Button on the same object a back button. Escape on the keyboard
// presses it, exactly when a tap at the button's centre would press it now:
// it is shown, no pop-up or input blocker covers it and it is interactable;
// each press of Escape presses at most one back button. And the button takes
// no press in its first 0.3 s on screen: back buttons sit in the same corner
// of every screen, and the second tap of a double tap would go back a
// second screen.
class BackKey : public Component {
  public:
    static constexpr double quietTime = 0.3;

  protected:
    void Awake() override;
    void Update() override;
};
