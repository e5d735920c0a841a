#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

// Lays its active children out in a grid of equal cells, row by row from the
// upper left corner of its rectangle inside the padding, as many columns as
// fit the width (at least one). Each child is anchored to the upper left and
// given the cell's size. The layout is done in LateUpdate, or at once by
// Arrange. Sizes are in canvas units.
class GridLayoutGroup : public Component {
  public:
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
    };

    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Padding padding;

    // The number of columns that fit the current width.
    int ColumnCount() const;
    void Arrange();

  protected:
    void LateUpdate() override { Arrange(); }
};
