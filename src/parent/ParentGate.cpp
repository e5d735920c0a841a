#include "parent/ParentGate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "parent/ParentQuestion.h"

void ParentGate::OnPointerDown(PointerEventData&) {
    if (Time::time < lockedUntil) return;
    holding = true;
    held = 0;
}

void ParentGate::OnPointerUp(PointerEventData&) {
    LetGo();
}

void ParentGate::Refuse() {
    lockedUntil = Time::time + lockSeconds;
    LetGo();
}

void ParentGate::Update() {
    if (!holding) return;
    // The finger must stay down on the gear the whole time: sliding off it
    // (or onto something laid over it) starts the count again.
    const Vector3 at = Input::PointerPosition();
    if (!Input::GetPointer() || EventSystem::Raycast(world(), {at.x, at.y}) != gameObject) {
        LetGo();
        return;
    }
    held += Time::deltaTime;
    transform().localEulerAngles.z -= turnSpeed * Time::deltaTime;
    if (held < holdSeconds) return;
    LetGo();
    if (question) question->Ask();
}

void ParentGate::OnDisable() {
    LetGo();
}

void ParentGate::LetGo() {
    holding = false;
    held = 0;
    transform().localEulerAngles.z = 0;
}
