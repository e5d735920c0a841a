#pragma once
#include "engine/core/Component.h"

// Moves its falling object straight down at a constant speed. Disabled, it
// holds the object where it is.
class Movedownward : public Component {
  public:
    float downSpeed = 1.5f; // world units per second

  protected:
    void Update() override;
};
