#pragma once
#include "core/BaseInput.h"
#include "engine/core/Input.h"

// Reads the platform's primary pointer (the first touch, or the left mouse
// button). The touch and mouse sources are the same reading, kept apart so
// that a scene can hold one object per source.
class PrimaryPointerInput : public BaseInput {
  public:
    bool IsTapped() override { return Input::GetPointerDown(); }
    bool IsReleased() override { return Input::GetPointerUp(); }
    Vector3 GetPointerValue() override { return Input::PointerPosition(); }
};

class MobileInput : public PrimaryPointerInput {};
class StandaloneInput : public PrimaryPointerInput {};
