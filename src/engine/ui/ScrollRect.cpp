#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace {
// Moves `current` towards `target` like a critically damped spring that
// takes about `smoothTime` seconds, never passing the target.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    const float omega = 2 / std::max(0.0001f, smoothTime);
    const float x = omega * dt;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float next = target + (change + temp) * decay;
    if ((target - current > 0) == (next > target)) {
        next = target;
        speed = 0;
    }
    return next;
}

// How far a finger pulling the content `overshoot` beyond the edge moves it:
// less and less the further it pulls, never more than the viewport's size.
float RubberBand(float overshoot, float viewSize) {
    const float pulled = 1 - 1 / (std::abs(overshoot) * 0.55f / viewSize + 1);
    return pulled * viewSize * (overshoot < 0 ? -1.0f : 1.0f);
}

// The correction along one axis that brings [low, high] back over the view.
float AxisOvershoot(float viewLow, float viewHigh, float low, float high) {
    if (viewLow - low < -0.001f) return viewLow - low;
    if (viewHigh - high > 0.001f) return viewHigh - high;
    return 0;
}

// A rectangle's bounding box as seen in another element's coordinates.
bool BoundsIn(const RectTransform& view, const RectTransform& element, Rectangle& out) {
    Vector2 lo{}, hi{};
    bool first = true;
    for (const Vector2& corner : element.ScreenCorners()) {
        Vector2 p;
        if (!view.ScreenToLocalPoint(corner, p)) return false;
        lo = first ? p : Vector2(std::min(lo.x, p.x), std::min(lo.y, p.y));
        hi = first ? p : Vector2(std::max(hi.x, p.x), std::max(hi.y, p.y));
        first = false;
    }
    out = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    return true;
}
} // namespace

RectTransform& ScrollRect::View() const {
    return viewport ? *viewport : RectTransform::Of(*gameObject);
}

Vector2 ScrollRect::Overshoot(Vector2 delta) const {
    Rectangle bounds;
    if (!content || movementType == MovementType::Unrestricted ||
        !BoundsIn(View(), *content, bounds))
        return {};
    const Rectangle view = View().Rect();
    // Content smaller than the view is held as if it were the view's size,
    // aligned to the view at its pivot.
    if (bounds.width < view.width) {
        bounds.x -= (view.width - bounds.width) * content->pivot.x;
        bounds.width = view.width;
    }
    if (bounds.height < view.height) {
        bounds.y -= (view.height - bounds.height) * content->pivot.y;
        bounds.height = view.height;
    }
    Vector2 offset;
    if (horizontal)
        offset.x =
            AxisOvershoot(view.x, view.Max().x, bounds.x + delta.x, bounds.Max().x + delta.x);
    if (vertical)
        offset.y =
            AxisOvershoot(view.y, view.Max().y, bounds.y + delta.y, bounds.Max().y + delta.y);
    return offset;
}

void ScrollRect::MoveContentTo(Vector2 position) {
    if (!horizontal) position.x = content->anchoredPosition.x;
    if (!vertical) position.y = content->anchoredPosition.y;
    content->anchoredPosition = position;
}

void ScrollRect::SetContentPosition(Vector2 anchoredPosition) {
    if (!content) return;
    content->anchoredPosition = anchoredPosition;
    lastPosition = anchoredPosition;
    velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    // From where the finger went down, so the content stays under it.
    if (!content || !View().ScreenToLocalPoint(data.pressPosition, pointerStart)) return;
    contentStart = content->anchoredPosition;
    velocity = {};
    dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    Vector2 pointer;
    if (!dragging || !View().ScreenToLocalPoint(data.position, pointer)) return;
    Vector2 position = contentStart + (pointer - pointerStart);
    const Vector2 offset = Overshoot(position - content->anchoredPosition);
    position = position + offset;
    if (movementType == MovementType::Elastic) {
        const Rectangle view = View().Rect();
        if (offset.x != 0) position.x -= RubberBand(offset.x, view.width);
        if (offset.y != 0) position.y -= RubberBand(offset.y, view.height);
    }
    MoveContentTo(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging = false;
}

void ScrollRect::LateUpdate() {
    const float dt = Time::deltaTime;
    if (!content || dt <= 0) return;
    const Vector2 offset = Overshoot({});
    if (!dragging && (offset != Vector2() || velocity != Vector2())) {
        Vector2 position = content->anchoredPosition;
        // One axis: spring back when out of bounds, else coast.
        auto settle = [&](float& at, float& speed, float over) {
            if (movementType == MovementType::Elastic && over != 0) {
                // The spring keeps its own speed to the end, so the last
                // fraction of a unit takes no longer than the rest.
                at = SmoothDamp(at, at + over, speed, elasticity, dt);
            } else if (inertia) {
                speed *= std::pow(decelerationRate, dt);
                if (std::abs(speed) < 1) speed = 0;
                at += speed * dt;
            } else {
                speed = 0;
            }
        };
        settle(position.x, velocity.x, offset.x);
        settle(position.y, velocity.y, offset.y);
        MoveContentTo(position);
    }
    if (dragging && inertia) {
        const Vector2 dragVelocity = (content->anchoredPosition - lastPosition) / dt;
        velocity = velocity + (dragVelocity - velocity) * std::min(1.0f, dt * 10);
    }
    lastPosition = content->anchoredPosition;
}

void ScrollRect::OnDisable() {
    dragging = false;
    velocity = {};
}
