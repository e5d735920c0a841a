#pragma once
#include "core/Enumerations.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class BaseInput;
class Camera;
class MobileInput;
class StandaloneInput;

// The pointer as the games read it each frame: tapped, released, pressed,
// and its last held position on the world plane z = 0.
class InputManager : public Component {
  public:
    static inline InputManager* instance = nullptr;

    Camera* mainCamera = nullptr;
    MobileInput* mobileInput = nullptr;
    StandaloneInput* standaloneInput = nullptr;

    bool Tapped() const { return isTapped; }
    bool Released() const { return isReleased; }
    bool Pressed() const { return isPressed; }
    Vector3 GetWorldPosition() const { return worldPosition; }
    Vector3 GetWorldPosition(Vector3 screenPosition) const;
    Vector3 GetScreenPosition() const;

    void ChangeInput(InputModes inputMode);
    void SetDefaultInput() { ChangeInput(InputModes::MOBILE_INPUT); }
    void SetAllInputFalse();

  protected:
    void Awake() override { instance = this; }
    // Multi-touch is always off in this engine: the first finger is the pointer.
    void OnEnable() override { ChangeInput(InputModes::MOBILE_INPUT); }
    void Update() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

  private:
    BaseInput* input = nullptr;
    bool isTapped = false;
    bool isReleased = false;
    bool isPressed = false;
    Vector3 worldPosition;
};
