#pragma once
#include "engine/core/Math.h"

// Something drawn with a colour (sprite renderers, interface images and
// texts), so that animations can fade and tint it without knowing its kind.
class Tinted {
  public:
    virtual ~Tinted() = default;
    Color color{1, 1, 1, 1};
};
