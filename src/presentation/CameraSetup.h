#pragma once
#include "engine/core/Component.h"

// Fits the main camera's height to the world width the screen shows, once
// when created; the main camera must be awake by then (put this after the
// Camera on its object, or on a later object).
class CameraSetup : public Component {
  protected:
    void Awake() override;

  private:
    float worldWidth = 0;
};
