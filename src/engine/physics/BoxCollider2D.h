#pragma once
#include "engine/physics/Collider2D.h"

// A rectangle of `size` centred on `offset`, turning with the object.
class BoxCollider2D : public Collider2D {
  public:
    Vector2 size{1, 1};

  protected:
    ScaledShape Scaled(Vector2 scale) const override;
};
