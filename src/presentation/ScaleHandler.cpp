/*
 * Derives a grid's measures from the screen's shorter side, which is read once in Awake and
 * applied at each enable.
 */
#include "presentation/ScaleHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Screen.h"
#include "engine/ui/GridLayoutGroup.h"

void ScaleHandler::Awake() {
    screenPixel = static_cast<float>(std::min(Screen::width, Screen::height));
}

void ScaleHandler::OnEnable() {
    // For 1080 pixels this gives cells of 216, spacing of 108 and margins of 72.
    gridLayout->cellSize = {screenPixel / 5, screenPixel / 5};
    gridLayout->spacing = {screenPixel / 10, screenPixel / 10};
    const float margin = std::round(screenPixel / 15);
    gridLayout->padding.left = margin;
    gridLayout->padding.right = margin;
}
