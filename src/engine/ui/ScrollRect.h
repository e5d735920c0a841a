#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

// A scroll view: dragging it (or anything inside it that does not take the
// drag itself) moves the `content` rectangle inside the viewport, keeping the
// point pressed under the finger. It is hit through the Graphics on its
// object and below it. The content should be a child of the viewport,
// neither rotated nor scaled.
//
// Elastic movement keeps the content covering the viewport: dragged beyond
// its edges it follows the finger less and less (a rubber band), and once
// released it springs back like a damped spring with a smoothing time of
// `elasticity` seconds (settled within half a second at 0.1). Unrestricted
// movement has no limits. With inertia the content keeps the speed it was
// flung at and slows down by `decelerationRate` per second.
//
// The content's anchoredPosition is read afresh every frame, so game code may
// move it (directly or with SetContentPosition) and switch movementType at
// any time; under Elastic movement, content left outside the bounds springs
// back in once it is not dragged.
class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
  public:
    enum class MovementType { Unrestricted, Elastic };

    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr; // null: this object's rectangle
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f; // seconds
    bool inertia = true;
    float decelerationRate = 0.135f; // fraction of the speed left after a second
    Vector2 velocity;                // canvas units per second

    void StopMovement() { velocity = {}; }
    // Puts the content at an anchored position and stops it there.
    void SetContentPosition(Vector2 anchoredPosition);

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

  protected:
    void LateUpdate() override;
    void OnDisable() override;

  private:
    RectTransform& View() const;
    // How far the content must move (canvas units) to cover the viewport
    // again after moving it by `delta`; zero for unrestricted movement.
    Vector2 Overshoot(Vector2 delta) const;
    // Moves the content along the axes that scroll.
    void MoveContentTo(Vector2 position);

    bool dragging = false;
    Vector2 pointerStart; // where the pointer went down, in the viewport's coordinates
    Vector2 contentStart; // the content's anchored position when the drag began
    Vector2 lastPosition; // the content's anchored position a frame ago
};
