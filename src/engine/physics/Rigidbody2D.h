#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

// Gives the object's colliders a dynamic body, so they touch colliders on
// objects without one (see Physics2D). The object still moves only by its
// transform: physics sets the velocity back to zero on every step and the
// world has no gravity.
class Rigidbody2D : public Component {
  public:
    Vector2 velocity;
};
