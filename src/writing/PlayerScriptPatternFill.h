#pragma once
#include "engine/core/Component.h"

class CircleCollider2D;
class ParticleSystem;

// The pen: while the primary pointer is held it stands where the finger is,
// its tip touching the letter's points, and its particles trail behind it.
// It jumps to wherever the finger goes down; lifting the finger changes
// nothing of the letter.
class PlayerScriptPatternFill : public Component {
  public:
    CircleCollider2D* collider1 = nullptr; // the tip
    ParticleSystem* ballonParticle = nullptr;

  protected:
    void OnEnable() override;
    void Update() override;
};
