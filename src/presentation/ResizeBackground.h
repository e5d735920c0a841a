#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

// Stretches a background sprite over the main camera's view once at start:
// the whole view, or with selectWidth only its width (placed at height ypos).
class ResizeBackground : public Component {
  public:
    bool selectWidth = false;
    Vector3 pos; // the camera position found at start
    float ypos = -1.3f;

  protected:
    void Start() override;
};
