/*
 * Finds an object's rectangle by trying sources in a fixed order: interface bounds, sprite, box
 * collider, circle collider. Interface bounds are already screen pixels; the others become four
 * world points, which are projected through the main camera and enclosed in an upright rectangle.
 */
#include "engine/run/ObjectScreenRect.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenBounds.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// The screen rectangle, from the top left, around world points.
std::optional<PixelRect> AroundWorldPoints(const std::array<Vector3, 4>& corners) {
    // Inside-out limits, so that the first corner replaces all four.
    float left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
    for (const Vector3& corner : corners) {
        const Vector3 screen = Camera::main->WorldToScreenPoint(corner);
        left = std::min(left, screen.x);
        right = std::max(right, screen.x);
        bottom = std::min(bottom, screen.y);
        top = std::max(top, screen.y);
    }
    const float height = static_cast<float>(Screen::height);
    // Screen points count y from the bottom, the result from the top: on a screen 720 high, a top
    // of 700 and a bottom of 600 give y 20 and height 100.
    return PixelRect{
        static_cast<int>(std::lround(left)), static_cast<int>(std::lround(height - top)),
        static_cast<int>(std::lround(right - left)), static_cast<int>(std::lround(top - bottom))};
}

// A local rectangle of the object, from `low` to `high`, placed by its transform.
std::optional<PixelRect> AroundLocalRect(const Transform& transform, Vector2 low, Vector2 high) {
    // All four corners are needed, since a rotated object's extremes can lie at any of them.
    const Matrix4 toWorld = transform.LocalToWorldMatrix();
    return AroundWorldPoints(
        {toWorld.MultiplyPoint({low.x, low.y, 0}), toWorld.MultiplyPoint({high.x, low.y, 0}),
         toWorld.MultiplyPoint({low.x, high.y, 0}), toWorld.MultiplyPoint({high.x, high.y, 0})});
}

std::optional<PixelRect> WorldRect(const GameObject& object) {
    const Transform& transform = object.transform;
    // A renderer without a sprite falls through to the colliders.
    if (const auto* sprite = object.GetComponent<SpriteRenderer>(); sprite && sprite->sprite) {
        const Vector2 size = sprite->sprite->SizeInUnits();
        const Vector2 pivot = sprite->sprite->pivot;
        // The pivot is the local origin: a size of 2 by 1 with pivot (0.5, 0.5) spans (-1, -0.5)
        // to (1, 0.5).
        return AroundLocalRect(transform, {-pivot.x * size.x, -pivot.y * size.y},
                               {(1 - pivot.x) * size.x, (1 - pivot.y) * size.y});
    }
    if (const auto* box = object.GetComponent<BoxCollider2D>()) {
        const Vector2 half = box->size * 0.5f;
        return AroundLocalRect(transform, box->offset - half, box->offset + half);
    }
    if (const auto* circle = object.GetComponent<CircleCollider2D>()) {
        const Vector3 scale = transform.LossyScale();
        // The circle stays round, sized by the larger scale; abs allows for mirroring. Radius 0.5
        // at scale (-2, 1) gives 1.
        const float radius = circle->radius * std::max(std::abs(scale.x), std::abs(scale.y));
        const Vector3 centre =
            transform.LocalToWorldMatrix().MultiplyPoint({circle->offset.x, circle->offset.y, 0});
        return AroundWorldPoints(
            {centre + Vector3{-radius, -radius, 0}, centre + Vector3{radius, -radius, 0},
             centre + Vector3{-radius, radius, 0}, centre + Vector3{radius, radius, 0}});
    }
    return std::nullopt;
}

} // namespace

std::optional<PixelRect> ObjectScreenRect(const GameObject& object) {
    if (const auto* bounds = object.GetComponent<ScreenBounds>()) {
        float x = 0, y = 0, w = 0, h = 0;
        // An interface element that covers nothing ends the search; its sprite or collider is not
        // tried.
        if (!bounds->ScreenRect(x, y, w, h)) return std::nullopt;
        return PixelRect{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)),
                         static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h))};
    }
    // The projection uses the main camera without a check of its own, so this must come first.
    if (!Camera::main) return std::nullopt;
    return WorldRect(object);
}
