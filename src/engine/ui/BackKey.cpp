/*
 * Turns a press of Escape into a click on the Button of the same object, by raycasting at its
 * centre and calling OnPointerClick directly when the hit is that object or a descendant.
 */
#include "engine/ui/BackKey.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace {

bool Inside(const GameObject* hit, const GameObject* object) {
    for (; hit; hit = hit->Parent())
        if (hit == object) return true;
    return false;
}

} // namespace

void BackKey::Awake() {
    if (auto* button = gameObject->GetComponent<Button>()) button->quietTime = quietTime;
}

void BackKey::Update() {
    if (!Input::GetKeyDown("escape")) return;
    auto* button = gameObject->GetComponent<Button>();
    if (!button) return;
    Vector2 centre;
    for (const Vector2& corner : RectTransform::Of(*gameObject).ScreenCorners())
        centre = centre + corner * 0.25f;
    if (!Inside(EventSystem::Raycast(world(), centre), gameObject)) return;
    // The key is spent before the click, so a press that OnPointerClick refuses (not interactable,
    // or within quietTime) is used up too.
    Input::ConsumeKey("escape");
    PointerEventData data;
    data.position = data.pressPosition = centre;
    data.pointerPress = data.pointerOver = gameObject;
    button->OnPointerClick(data);
}
