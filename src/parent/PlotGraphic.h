#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"

// A picture made of flat rectangles and lines, in fractions of its
// element's rectangle (0,0 the bottom left, 1,1 the top right), so that it
// fills whatever size its element has on the screen. Lines are drawn as
// thin quads `width` canvas units wide. It takes no touches.
class PlotGraphic : public Graphic {
  public:
    struct Box {
        Vector2 from, to; // two opposite corners
        Color color;
    };
    struct Polyline {
        std::vector<Vector2> points;
        float width = 4;
        Color color;
    };
    std::vector<Box> boxes;
    std::vector<Polyline> lines;

    PlotGraphic() { raycastTarget = false; }
    void Clear() {
        boxes.clear();
        lines.clear();
    }
    void Draw(Graphics& graphics) override;
};
