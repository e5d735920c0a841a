#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

// Orthographic camera looking along +z. `orthographicSize` is half the height
// of the visible world in world units; the width follows the screen's aspect.
class Camera : public Component {
  public:
    float orthographicSize = 5;
    Color backgroundColor = Color::Hex(0x9ad8f5);

    // The camera that draws the world: the first one awoken, until destroyed.
    static Camera* main;

    // Screen pixels (origin bottom left) to world; z is the camera's z plus
    // the point's z.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // World units per screen pixel.
    float UnitsPerPixel() const;

  protected:
    void Awake() override;
    void OnDestroy() override;
};
