#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class GameObject;

// The level map's background: swings the rainbow into place.
class BackGroundSetup : public Component {
  public:
    GameObject* rainbow = nullptr;

    // Over 2 s the rainbow turns from 180 to 0 degrees about z.
    void RainbowAnimation();

  private:
    Routine Swing();
};
