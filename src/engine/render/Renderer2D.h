#pragma once
#include "engine/core/Component.h"

class Graphics;
class Camera;

// Base of everything drawn in the world. Live renderers are drawn each frame
// in ascending `sortingOrder`; equal orders keep hierarchy order.
class Renderer2D : public Component {
  public:
    int sortingOrder = 0;
    virtual void Draw(Graphics& graphics, const Camera& camera) = 0;
};
