#pragma once
#include <vector>

#include "engine/render/Graphics.h"

// The parts of a frame that changed since the last one, kept as a grid of
// square tiles: marking is cheap, and the marked tiles come back as a few
// rectangles to redraw and to show.
class ChangedRegion {
  public:
    // Tile side in pixels: small enough to keep a moving balloon's redraw
    // near its own size, large enough to keep the rectangles few.
    static constexpr int tile = 16;

    // A frame of this size with nothing changed.
    void Reset(int width, int height);
    // Marks the tiles a rectangle of pixels touches (the part inside the frame).
    void Mark(const PixelRect& pixels);
    void MarkAll();
    // The marked tiles as rectangles within the frame: runs of tiles along a
    // row, each joined with the same run in the rows above it.
    std::vector<PixelRect> Rects() const;

  private:
    int width = 0, height = 0, columns = 0, rows = 0;
    std::vector<bool> marked; // rows of columns
};
