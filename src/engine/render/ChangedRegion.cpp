/*
 * Keeps one flag for each 16-pixel tile of a frame and turns the flags back into rectangles. Reset
 * sizes the grid with nothing marked, and reading the rectangles leaves the marks in place.
 */
#include "engine/render/ChangedRegion.h"

#include <algorithm>

void ChangedRegion::Reset(int w, int h) {
    width = std::max(0, w);
    height = std::max(0, h);
    // Rounded up so that a partial tile at the edge counts: a width of 100 gives 7 columns, the
    // last only 4 pixels wide.
    columns = (width + tile - 1) / tile;
    rows = (height + tile - 1) / tile;
    marked.assign(static_cast<size_t>(columns) * rows, false);
}

void ChangedRegion::Mark(const PixelRect& p) {
    const int left = std::max(0, p.x), top = std::max(0, p.y);
    const int right = std::min(width, p.x + p.w), bottom = std::min(height, p.y + p.h);
    if (left >= right || top >= bottom) return;
    // The last pixel touched is right - 1, so x from 10 to 32 marks columns 0 and 1 but not 2.
    for (int row = top / tile; row <= (bottom - 1) / tile; ++row)
        for (int column = left / tile; column <= (right - 1) / tile; ++column)
            marked[static_cast<size_t>(row) * columns + column] = true;
}

void ChangedRegion::MarkAll() {
    std::fill(marked.begin(), marked.end(), true);
}

std::vector<PixelRect> ChangedRegion::Rects() const {
    std::vector<PixelRect> rects;
    for (int row = 0; row < rows; ++row) {
        const int y = row * tile, h = std::min(tile, height - y);
        for (int column = 0; column < columns;) {
            if (!marked[static_cast<size_t>(row) * columns + column]) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < columns && marked[static_cast<size_t>(row) * columns + column])
                ++column;
            const int x = first * tile, w = std::min(column * tile, width) - x;
            // Only a rectangle of exactly this run's x and width, ending where this row starts,
            // grows downwards.
            auto above = std::find_if(rects.begin(), rects.end(), [&](const PixelRect& r) {
                return r.x == x && r.w == w && r.y + r.h == y;
            });
            if (above != rects.end())
                above->h += h;
            else
                rects.push_back({x, y, w, h});
        }
    }
    return rects;
}
