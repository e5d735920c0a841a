/*
 * Works out where an element lies by climbing the hierarchy. Place asks PlaceInside for the
 * surrounding rectangle, which calls Place on the nearest ancestor with a RectTransform, until a
 * Canvas or the top ends the recursion. The resulting Placement holds a matrix to canvas units,
 * the rectangle about the pivot and the canvas scale. Drawing and hit tests both go through
 * ToScreen with it, so they agree on rotation and scale.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"

namespace {
Vector2 Times(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}

// The part of a 3-D placement seen on the screen: local (x, y, 0) to screen
// (x, y), as an affine map of the plane.
struct PlaneMap {
    float a, b, c, d, tx, ty;
    explicit PlaneMap(const Matrix4& m)
        : a(m.m[0][0]), b(m.m[0][1]), c(m.m[1][0]), d(m.m[1][1]), tx(m.m[0][3]), ty(m.m[1][3]) {}
    Vector2 Apply(Vector2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
    bool Invert(Vector2 screen, Vector2& local) const {
        const float det = a * d - b * c;
        // Edge-on (turned 90 degrees about x or y) or scaled to nothing.
        if (std::abs(det) <= 1e-5f * (a * a + b * b + c * c + d * d) / 2) return false;
        const float x = screen.x - tx, y = screen.y - ty;
        local = {(d * x - b * y) / det, (a * y - c * x) / det};
        return true;
    }
};

PlaneMap ToScreen(const Matrix4& toCanvas, float scale) {
    // The scale is applied after toCanvas, so it multiplies offsets as well as sizes.
    return PlaneMap(Matrix4::Scale({scale, scale, 1}) * toCanvas);
}

std::array<Vector2, 4> Corners(const PlaneMap& map, const Rectangle& r) {
    const Vector2 lo = r.Min(), hi = r.Max();
    return {map.Apply(lo), map.Apply({hi.x, lo.y}), map.Apply(hi), map.Apply({lo.x, hi.y})};
}
} // namespace

RectTransform& RectTransform::Of(GameObject& object) {
    if (auto* existing = object.GetComponent<RectTransform>()) return *existing;
    return *object.AddComponent<RectTransform>();
}

RectTransform::Placement RectTransform::PlaceInside(const GameObject* parent) {
    for (const GameObject* o = parent; o; o = o->Parent()) {
        // Canvas is tested before RectTransform because a canvas object has both, and its
        // rectangle must be the screen.
        if (auto* canvas = o->GetComponent<Canvas>()) {
            const Vector2 size = canvas->Size();
            return {Matrix4::Identity(), {0, 0, size.x, size.y}, canvas->ScaleFactor()};
        }
        if (auto* rect = o->GetComponent<RectTransform>()) return rect->Place();
    }
    // Not on a canvas: the screen in pixels.
    return {Matrix4::Identity(),
            {0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height)},
            1};
}

RectTransform::Placement RectTransform::Place() const {
    // Starting the search at the object itself finds its own Canvas at once, so its anchors and
    // Transform have no effect.
    if (gameObject->GetComponent<Canvas>()) return PlaceInside(gameObject);
    const Placement parent = PlaceInside(gameObject->Parent());
    const Vector2 parentSize = parent.rect.Size();
    const Vector2 anchorLow = parent.rect.Min() + Times(anchorMin, parentSize);
    const Vector2 spread = Times(anchorMax - anchorMin, parentSize);
    const Vector2 size = sizeDelta + spread;
    // In a 400 x 300 parent with a centre pivot, anchors 0 to 1, sizeDelta (-20, -20) and pivot
    // 0.5 give a spread of 400 x 300, a size of 380 x 280 and a pivot at (0, 0), the parent's
    // centre.
    const Vector2 pivotAt = anchorLow + Times(spread, pivot) + anchoredPosition;
    const Transform& t = gameObject->transform;
    const Matrix4 local =
        Matrix4::TRS(Vector3(pivotAt), t.localEulerAngles, {t.localScale.x, t.localScale.y, 1});
    return {parent.toCanvas * local,
            {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y},
            parent.scale};
}

// Solves Place's size formula for sizeDelta: width 380 with anchors stretched over a parent 400
// wide stores -20. The anchors must be set first, since changing them later changes the size.
void RectTransform::SetSize(float width, float height) {
    const Vector2 parentSize = PlaceInside(gameObject->Parent()).rect.Size();
    sizeDelta = Vector2(width, height) - Times(anchorMax - anchorMin, parentSize);
}

void RectTransform::StretchToParent() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {};
    sizeDelta = {};
}

Rectangle RectTransform::Rect() const {
    return Place().rect;
}

float RectTransform::CanvasScale() const {
    return Place().scale;
}

std::array<Vector2, 4> RectTransform::ScreenCorners() const {
    const Placement p = Place();
    return Corners(ToScreen(p.toCanvas, p.scale), p.rect);
}

std::array<Vector2, 4> RectTransform::ScreenCornersOf(const Rectangle& local) const {
    const Placement p = Place();
    return Corners(ToScreen(p.toCanvas, p.scale), local);
}

bool RectTransform::ScreenToLocalPoint(Vector2 screen, Vector2& local) const {
    const Placement p = Place();
    return ToScreen(p.toCanvas, p.scale).Invert(screen, local);
}

// The point is taken back into local coordinates, where the rectangle is still axis-aligned, so a
// rotated element is hit by its true shape and not its bounding box. A rectangle of negative size
// contains no point.
bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
    const Placement p = Place();
    Vector2 local;
    return ToScreen(p.toCanvas, p.scale).Invert(screen, local) && p.rect.Contains(local);
}

bool RectTransform::ScreenRect(float& x, float& y, float& w, float& h) const {
    const std::array<Vector2, 4> corners = ScreenCorners();
    float left = corners[0].x, right = left, bottom = corners[0].y, top = bottom;
    for (const Vector2& c : corners) {
        left = std::min(left, c.x);
        right = std::max(right, c.x);
        bottom = std::min(bottom, c.y);
        top = std::max(top, c.y);
    }
    x = left;
    // With y measured from the top, the box's upper edge gives its smallest y. The outputs are
    // written even when the result is false.
    y = static_cast<float>(Screen::height) - top;
    w = right - left;
    h = top - bottom;
    return w > 0 && h > 0;
}
