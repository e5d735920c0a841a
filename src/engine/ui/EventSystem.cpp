/*
 * Turns the pointer state read each frame into calls on handler components. Update drives Press,
 * Move and Release, which share `data`, `dragReceiver`, `pressing` and `upSent` for the length of
 * one press. Each raycasts for the element under the pointer, walks up the ancestors to a receiver
 * and passes it to Send. ForgetVanished has to run before them, since the object pointers kept
 * between frames are raw and own nothing.
 */
#include "engine/ui/EventSystem.h"

#include <vector>

#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace {
template <class... Handlers> bool Handles(const GameObject& o) {
    for (auto& c : o.Components())
        if (c->IsActiveAndEnabled() && (dynamic_cast<Handlers*>(c.get()) || ...)) return true;
    return false;
}

// The nearest of `from` and its ancestors with a live handler of any of the kinds.
template <class... Handlers> GameObject* ReceiverFor(GameObject* from) {
    for (GameObject* o = from; o; o = o->Parent())
        if (Handles<Handlers...>(*o)) return o;
    return nullptr;
}

// Whether a press on `o` may become a drag: a live drag handler that does
// not refuse it.
bool Draggable(const GameObject& o) {
    for (auto& c : o.Components()) {
        if (!c->IsActiveAndEnabled()) continue;
        // A component with IBeginDragHandler is judged by CanDrag alone, even if it has the other
        // drag interfaces too. After a refusal the loop goes on, so another component of the same
        // object can still accept.
        if (auto* begin = dynamic_cast<const IBeginDragHandler*>(c.get())) {
            if (begin->CanDrag()) return true;
        } else if (dynamic_cast<const IDragHandler*>(c.get()) ||
                   dynamic_cast<const IEndDragHandler*>(c.get())) {
            return true;
        }
    }
    return false;
}

// The nearest of `from` and its ancestors that a drag would move.
GameObject* DragReceiverFor(GameObject* from) {
    for (GameObject* o = from; o; o = o->Parent())
        if (Draggable(*o)) return o;
    return nullptr;
}

template <class Handler>
void Send(GameObject* target, void (Handler::*method)(PointerEventData&), PointerEventData& data) {
    if (!target) return;
    // The list is copied first: a handler may add components.
    std::vector<Component*> components;
    for (auto& c : target->Components())
        components.push_back(c.get());
    // Liveness is checked just before each call, so a component disabled by an earlier handler is
    // skipped.
    for (Component* c : components)
        if (auto* handler = dynamic_cast<Handler*>(c); handler && c->IsActiveAndEnabled())
            (handler->*method)(data);
}
} // namespace

GameObject* EventSystem::Raycast(const World& world, Vector2 screen) {
    const std::vector<Graphic*> graphics = Canvas::GraphicsInDrawOrder(world);
    for (auto g = graphics.rbegin(); g != graphics.rend(); ++g)
        if ((*g)->raycastTarget && (*g)->rectTransform().ContainsScreenPoint(screen))
            return (*g)->gameObject;
    return nullptr;
}

void EventSystem::OnEnable() {
    if (!working) working = this;
}

void EventSystem::OnDisable() {
    // With the slot empty, the next system to run Update claims it. A press in progress is dropped
    // without pointer-up or end-drag events.
    if (working == this) working = nullptr;
    data = {};
    dragReceiver = nullptr;
    pressing = false;
}

void EventSystem::Update() {
    if (!working) working = this;
    if (working != this) return;
    ForgetVanished();
    const Vector2 at = Input::PointerPosition().xy();
    data.delta = {};
    if (Input::GetPointerDown()) {
        if (pressing) Release(at); // its release came in the same frame
        Press(at);
    }
    // Moving comes before releasing, so a last jump past the threshold ends as a drag, not a
    // click.
    if (pressing && at != data.position) Move(at);
    // When one press ends and another begins in the same frame, the pointer is still held, and the
    // new press must not be released by the old one's pointer-up.
    if (pressing && Input::GetPointerUp() && !Input::GetPointer()) Release(at);
}

void EventSystem::Press(Vector2 at) {
    data = {};
    data.position = data.pressPosition = at;
    data.pointerPress = data.pointerOver = Raycast(world(), at);
    // Chosen once per press: CanDrag is not asked again while the pointer moves.
    dragReceiver = DragReceiverFor(data.pointerPress);
    pressing = true;
    upSent = false;
    Send(ReceiverFor<IPointerDownHandler>(data.pointerPress), &IPointerDownHandler::OnPointerDown,
         data);
}

void EventSystem::Move(Vector2 to) {
    data.delta = to - data.position;
    data.position = to;
    data.pointerOver = Raycast(world(), to);
    // The distance is a straight line from the press point, not the path travelled: (100, 100) to
    // (106, 108) is exactly 10, enough at the default threshold.
    if (!data.dragging && dragReceiver && (to - data.pressPosition).Length() >= dragThreshold) {
        data.dragging = true;
        data.pointerDrag = dragReceiver;
        Send(data.pointerDrag, &IBeginDragHandler::OnBeginDrag, data);
        GameObject* upReceiver = ReceiverFor<IPointerUpHandler>(data.pointerPress);
        if (upReceiver != data.pointerDrag) {
            Send(upReceiver, &IPointerUpHandler::OnPointerUp, data);
            upSent = true;
        }
    }
    if (data.dragging) Send(data.pointerDrag, &IDragHandler::OnDrag, data);
}

void EventSystem::Release(Vector2 at) {
    data.position = at;
    data.pointerOver = Raycast(world(), at);
    if (!upSent)
        Send(ReceiverFor<IPointerUpHandler>(data.pointerPress), &IPointerUpHandler::OnPointerUp,
             data);
    if (!data.dragging) {
        GameObject* receiver = ReceiverFor<IPointerClickHandler>(data.pointerPress);
        // Without the null test, two elements that both lack a click receiver would compare as
        // equal.
        if (receiver && receiver == ReceiverFor<IPointerClickHandler>(data.pointerOver))
            Send(receiver, &IPointerClickHandler::OnPointerClick, data);
    } else {
        Send(ReceiverFor<IDropHandler>(data.pointerOver), &IDropHandler::OnDrop, data);
        Send(data.pointerDrag, &IEndDragHandler::OnEndDrag, data);
    }
    data = {};
    dragReceiver = nullptr;
    pressing = false;
}

// A held pointer may refer to a destroyed object, so it is only compared with the addresses of
// objects in the world, never followed.
void EventSystem::ForgetVanished() {
    if (!pressing) return;
    GameObject** held[] = {&data.pointerPress, &data.pointerOver, &data.pointerDrag, &dragReceiver};
    bool found[4] = {};
    world().ForEachObject([&](GameObject& o) {
        for (int i = 0; i < 4; ++i)
            if (*held[i] == &o) found[i] = true;
    });
    for (int i = 0; i < 4; ++i)
        if (!found[i]) *held[i] = nullptr;
}
