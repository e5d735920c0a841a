/*
 * Places active children in cells by writing their RectTransforms. ColumnCount derives the columns
 * from the current width, and Arrange turns a running index into column and row. Because this is
 * repeated in every LateUpdate, anchors, size and position set on a child by hand are overwritten.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

int GridLayoutGroup::ColumnCount() const {
    const float step = cellSize.x + spacing.x;
    if (step <= 0) return 1;
    const float width = RectTransform::Of(*gameObject).Rect().width - padding.left - padding.right;
    // The last column needs no spacing after it, hence the added spacing.x: width 320 with cells
    // of 100 and spacing 10 gives 330 / 110 = 3. The 0.001 keeps rounding from losing a column
    // that fits exactly.
    return std::max(1, static_cast<int>(std::floor((width + spacing.x + 0.001f) / step)));
}

void GridLayoutGroup::Arrange() {
    const int columns = ColumnCount();
    int index = 0;
    for (size_t i = 0; i < gameObject->ChildCount(); ++i) {
        GameObject& child = *gameObject->GetChild(i);
        // Inactive children take no index, so they leave no gap.
        if (!child.ActiveSelf()) continue;
        RectTransform& cell = RectTransform::Of(child);
        const float left =
            padding.left + (cellSize.x + spacing.x) * static_cast<float>(index % columns);
        const float top =
            padding.top + (cellSize.y + spacing.y) * static_cast<float>(index / columns);
        cell.anchorMin = cell.anchorMax = {0, 1};
        cell.sizeDelta = cellSize;
        // The position is that of the child's pivot, and y points up, so going down is negative:
        // top 110, height 100 and pivot 0.5 give -160.
        cell.anchoredPosition = {left + cellSize.x * cell.pivot.x,
                                 -top - cellSize.y * (1 - cell.pivot.y)};
        ++index;
    }
}
