#pragma once
#include "engine/core/Component.h"

// Makes Escape on the keyboard press the Button on the same object, exactly
// when a tap at the button's centre would press it now: it is shown, no
// pop-up or input blocker covers it and it is interactable. Put it on the
// back buttons; each press of Escape presses at most one of them.
class BackKey : public Component {
  protected:
    void Update() override;
};
