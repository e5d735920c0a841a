#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class SpriteRenderer;

// Fades its sprite out from the colour it had on activation, by a third of
// full alpha per second; deactivating it puts the colour back, opaque.
class SpriteMovement : public Component {
  protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

  private:
    SpriteRenderer* spriteRenderer = nullptr;
    Color color;
};
