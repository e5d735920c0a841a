#pragma once
#include "engine/core/Component.h"

// Tells whether the device is held in landscape.
class OrientationHandler : public Component {
  public:
    // True when the screen is in landscape; also kept in isOrientationHorizontal.
    bool LandscapeOrientation();
    // Only updates isOrientationHorizontal.
    void OrientationChecker();

  private:
    bool isOrientationHorizontal = false;
};
