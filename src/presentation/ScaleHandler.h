#pragma once
#include "engine/core/Component.h"

class GridLayoutGroup;

// Sizes a grid of interface cells to the screen: cells a fifth of the
// screen's shorter side, spacing a tenth, side margins a fifteenth.
class ScaleHandler : public Component {
  public:
    GridLayoutGroup* gridLayout = nullptr;

  protected:
    void Awake() override;
    void OnEnable() override;

  private:
    float screenPixel = 0;
};
