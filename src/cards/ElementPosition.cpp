/*
 * Converts between an element's pivot and the world by way of screen pixels, where both can be
 * compared; without a RectTransform or a main camera, reading gives a default vector and moving
 * does nothing.
 */
#include "cards/ElementPosition.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace {
// The rect has no size, so its four corners coincide and the first one will do.
Vector2 PivotOnScreen(const RectTransform& rect) {
    return rect.ScreenCornersOf({0, 0, 0, 0})[0];
}
} // namespace

namespace ElementPosition {

Vector3 Get(const GameObject& element) {
    const RectTransform* rect = element.GetComponent<RectTransform>();
    if (!rect || !Camera::main) return {};
    const Vector2 screen = PivotOnScreen(*rect);
    const Vector3 world = Camera::main->ScreenToWorldPoint({screen.x, screen.y, 0});
    return {world.x, world.y, 0};
}

void Set(GameObject& element, Vector3 world) {
    RectTransform* rect = element.GetComponent<RectTransform>();
    if (!rect || !Camera::main) return;
    const Vector3 target = Camera::main->WorldToScreenPoint(world);
    const Vector2 now = PivotOnScreen(*rect);
    // The gap is in pixels but anchoredPosition is in canvas units: 30 pixels at a canvas scale of
    // 2 move it by 15.
    rect->anchoredPosition =
        rect->anchoredPosition + Vector2{target.x - now.x, target.y - now.y} / rect->CanvasScale();
}

} // namespace ElementPosition
