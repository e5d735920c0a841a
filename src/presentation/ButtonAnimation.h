#pragma once
#include "core/Enumerations.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

class Tinted;

// The idle animation of a button, started each time it is activated and run
// until its routines are stopped or its object is deactivated: a scale
// wiggle, a slow turn either way, or an alpha pulse of its interface image
// or of its sprite.
class ButtonAnimation : public Component {
  public:
    ButtonAnimationList animationList = ButtonAnimationList::ScaleChange;
    float scaleFactor = 0.25f;
    float variable = 1; // speed of the alpha pulse

  protected:
    void OnEnable() override;

  private:
    Routine ScaleChange();
    Routine Rotation(float degreesPerSecond);
    Routine AlphaChange(Tinted* picture);
};
