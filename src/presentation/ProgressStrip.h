#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class Image;

// Progress a child can see without reading a number: a row of pictures
// (stars, letters, wagons), the done ones lit in their colour, the one in
// play marked, the others dim.
class ProgressStrip : public Component {
  public:
    std::vector<Image*> cells;
    Color litColor{1, 0.82f, 0.25f, 1};
    Color currentColor{1, 1, 1, 1};
    Color dimColor{1, 1, 1, 0.3f};

    // Lights the cells whose entry of `lit` is true and marks `current`
    // (none when out of range); cells beyond `lit` stay dim.
    void Show(const std::vector<bool>& lit, int current = -1);
    // The first `count` cells lit, the next one marked.
    void Fill(int count);
    bool Lit(int cell) const;

  private:
    std::vector<bool> shown;
};
