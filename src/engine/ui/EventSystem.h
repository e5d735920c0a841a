#pragma once
#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

class World;

// Turns the primary pointer of Input into pointer events for interface
// elements, once a frame in its Update. Each scene adds one; when several
// are live, the first one enabled does the work. Game code still sees every
// touch through Input: interface events do not consume it.
//
// The element hit by the pointer is the topmost live Graphic with
// raycastTarget on that contains the point (topmost: drawn last, so the
// canvas with the higher sortingOrder, then the later one in hierarchy
// order). It hides every element beneath it, whether or not it handles any
// event: an input blocker is a transparent Image over the screen.
//
// An event goes to the nearest of the element and its ancestors that has a
// live component implementing the event's interface; every such component of
// that object receives it.
//
// Press: OnPointerDown for the element hit.
// Drag: once the held pointer is dragThreshold pixels from where it went
//   down, and the pressed element or an ancestor implements a drag
//   interface (and its CanDrag, if it has one, says yes when the pointer
//   goes down), that object gets OnBeginDrag, then OnDrag in every frame the
//   pointer moves (from that frame on). A drag cancels the click; a press
//   that moves with nothing to drag still clicks. When the
//   receiver of the press's pointer-up is another object (a button inside a
//   scroll view), it gets its OnPointerUp as the drag begins, not at release.
// Release, in this order:
//   1. OnPointerUp for the element pressed, wherever the pointer now is;
//   2. without a drag, OnPointerClick if the element under the pointer leads
//      to the same click receiver as the element pressed;
//      after a drag, OnDrop for the element under the pointer (none when the
//      pointer is over no element);
//   3. after a drag, OnEndDrag for the dragged object.
// So a dragged card learns it was let go before the card it was dropped on
// hears of it, and the drag ends last.
class EventSystem : public Component {
  public:
    float dragThreshold = 10; // screen pixels

    // The element hit at a screen point (pixels, origin bottom left), or null.
    static GameObject* Raycast(const World& world, Vector2 screen);
    // Forgets which event system does the work, as at the start of a run.
    static void ResetWorking() { working = nullptr; }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void Press(Vector2 at);
    void Move(Vector2 to);
    void Release(Vector2 at);
    // Drops references to objects destroyed since the last frame.
    void ForgetVanished();

    PointerEventData data;
    GameObject* dragReceiver = nullptr; // what a drag of this press would move
    bool pressing = false;
    bool upSent = false; // the press's pointer-up went out when the drag began

    static inline EventSystem* working = nullptr;
};
