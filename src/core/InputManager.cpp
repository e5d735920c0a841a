/*
 * Polls the active input source and turns it into tap, release and held flags plus a world
 * position. ChangeInput decides which source object is active, and Update reads through it.
 */
#include "core/InputManager.h"

#include "core/PrimaryPointerInput.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/render/Camera.h"

Vector3 InputManager::GetWorldPosition(Vector3 screenPosition) const {
    const Camera* camera = mainCamera ? mainCamera : Camera::main;
    // Without a camera the last held position comes back, so Update leaves it as it was.
    if (!camera) return worldPosition;
    const Vector3 p = camera->ScreenToWorldPoint(screenPosition);
    // Takes the camera's own z out of the result: a camera at z = -10 adds 10.
    return p + Vector3(0, 0, -camera->transform().Position().z);
}

Vector3 InputManager::GetScreenPosition() const {
    return Input::PointerPosition();
}

void InputManager::ChangeInput(InputModes inputMode) {
    SetAllInputFalse();
    input = inputMode == InputModes::MOBILE_INPUT ? static_cast<BaseInput*>(mobileInput)
                                                  : static_cast<BaseInput*>(standaloneInput);
    if (input) input->gameObject->SetActive(true);
}

void InputManager::SetAllInputFalse() {
    if (mobileInput) mobileInput->gameObject->SetActive(false);
    if (standaloneInput) standaloneInput->gameObject->SetActive(false);
}

void InputManager::Update() {
    if (!input) return;
    isTapped = input->IsTapped();
    isReleased = input->IsReleased();
    if (isTapped) isPressed = true;
    // Applied after the tap, so a tap and release in one frame end as not pressed and leave
    // worldPosition alone.
    if (isReleased) isPressed = false;
    if (isPressed) worldPosition = GetWorldPosition(input->GetPointerValue());
}
