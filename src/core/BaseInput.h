#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

// A pointer source: whether the primary pointer went down or up this frame,
// and where it is on the screen in pixels.
class BaseInput : public Component {
  public:
    virtual bool IsTapped() = 0;
    virtual bool IsReleased() = 0;
    virtual Vector3 GetPointerValue() = 0;
};
