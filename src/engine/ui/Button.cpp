/*
 * Keeps the pressed state from pointer events, filters clicks, and rewrites the target's tint in
 * every LateUpdate, so changing interactable needs no notification.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"

Graphic* Button::Target() const {
    return targetGraphic ? targetGraphic : gameObject->GetComponent<Graphic>();
}

void Button::OnEnable() {
    shownAt = Time::time;
}

void Button::OnPointerDown(PointerEventData&) {
    pressed = interactable;
}

void Button::OnPointerUp(PointerEventData&) {
    pressed = false;
}

void Button::OnPointerClick(PointerEventData&) {
    // With quietTime 0.3 and shownAt 10.0, a click at 10.2 is dropped and one at 10.4 goes
    // through.
    if (!interactable || Time::time - shownAt < quietTime) return;
    if (onAnyClick) onAnyClick();
    onClick.Invoke();
}

void Button::LateUpdate() {
    if (Graphic* target = Target())
        target->stateTint = !interactable ? disabledColor
                            : pressed     ? pressedColor
                                          : Color(1, 1, 1, 1);
}

void Button::OnDisable() {
    // Otherwise a button disabled while held could come back still pressed.
    pressed = false;
    if (Graphic* target = Target()) target->stateTint = {1, 1, 1, 1};
}
