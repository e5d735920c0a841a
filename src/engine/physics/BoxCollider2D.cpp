/*
 * Absolute scale keeps the half extents positive when the object is mirrored by negative scale.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

Collider2D::ScaledShape BoxCollider2D::Scaled(Vector2 scale) const {
    const Vector2 half{size.x * std::abs(scale.x) / 2, size.y * std::abs(scale.y) / 2};
    return {ScaledShape::Kind::Box, ScaledOffset(scale), half};
}
