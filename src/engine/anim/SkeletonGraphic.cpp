/*
 * Places a skeleton on a canvas element. Update advances the playback and Draw takes the
 * skeleton's axes from the element's screen corners. Positions are read by converting the pivot
 * from screen pixels to canvas units around the screen centre, and SetPosition goes the opposite
 * way.
 */
#include "engine/anim/SkeletonGraphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace {
// An element's pivot in screen pixels from the bottom left.
Vector2 PivotOnScreen(const RectTransform& rect) {
    // All corners of an empty rectangle at the pivot coincide, so the first will do.
    return rect.ScreenCornersOf({0, 0, 0, 0})[0];
}

Vector2 ScreenCentre() {
    return {Screen::width / 2.0f, Screen::height / 2.0f};
}

Vector3 CanvasPosition(const RectTransform& rect) {
    // With a centre of x = 500 and a canvas scale of 2, a pivot at pixel 700 is at x = 100.
    return (PivotOnScreen(rect) - ScreenCentre()) / rect.CanvasScale();
}
} // namespace

void SkeletonGraphic::Update() {
    Advance(Time::deltaTime);
}

void SkeletonGraphic::Draw(Graphics& graphics) {
    const auto corners = rectTransform().ScreenCornersOf({0, 0, unitsToCanvas, unitsToCanvas});
    const Color tint{color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b,
                     color.a * stateTint.a};
    DrawSkeleton(graphics, corners[0], corners[1], corners[3], tint);
}

Vector3 SkeletonGraphic::Position() const {
    return CanvasPosition(rectTransform());
}

Vector3 SkeletonGraphic::PositionOf(const Transform& marker) const {
    return CanvasPosition(RectTransform::Of(*marker.gameObject));
}

void SkeletonGraphic::SetPosition(Vector3 position) {
    RectTransform& rect = rectTransform();
    const Vector2 from = PivotOnScreen(rect);
    const Vector2 to = ScreenCentre() + position.xy() * rect.CanvasScale();
    // anchoredPosition counts in the parent's own coordinates, which may be
    // turned or scaled: measure the move there.
    for (GameObject* o = gameObject->Parent(); o; o = o->Parent()) {
        if (auto* parent = o->GetComponent<RectTransform>()) {
            Vector2 a, b;
            // Only the difference is used, so the origin of the parent's coordinates cancels out.
            // If either point cannot be converted, the element stays where it is.
            if (parent->ScreenToLocalPoint(from, a) && parent->ScreenToLocalPoint(to, b))
                rect.anchoredPosition = rect.anchoredPosition + (b - a);
            return;
        }
    }
    rect.anchoredPosition = rect.anchoredPosition + (to - from); // not on a canvas: pixels
}
