#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class RectTransform;

// A breathing stretch for a part of the train: for ever, over 0.75 s it
// stretches upward to 1 + scaleFactor of its height, then back over 0.75 s.
class TrainAnimationScript : public Component {
  public:
    float scaleFactor = 0.05f;

  protected:
    void Start() override;

  private:
    Routine Breathe();

    RectTransform* uiTransform = nullptr;
};
