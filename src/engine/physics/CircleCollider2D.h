#pragma once
#include "engine/physics/Collider2D.h"

// A circle of `radius` around `offset`; its world radius is scaled by the
// larger of the object's |x| and |y| scale.
class CircleCollider2D : public Collider2D {
  public:
    float radius = 0.5f;

  protected:
    ScaledShape Scaled(Vector2 scale) const override;
};
