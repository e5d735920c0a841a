/*
 * Gives both half extents the scaled radius: 0.5 at scale (-3, 2) becomes 1.5.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

Collider2D::ScaledShape CircleCollider2D::Scaled(Vector2 scale) const {
    const float r = radius * std::max(std::abs(scale.x), std::abs(scale.y));
    return {ScaledShape::Kind::Circle, ScaledOffset(scale), {r, r}};
}
