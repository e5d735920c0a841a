/*
 * Converts centimetres to screen pixels and enlarges a designed size, in canvas or world units,
 * through one shared clamp.
 */
#include "engine/ui/TouchSize.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"

namespace {

// `units` grown to `pixels` at `pixelsPerUnit`, within maxGrowth.
float Grown(float units, float pixelsPerUnit, float pixels) {
    if (units <= 0 || pixelsPerUnit <= 0) return units;
    // At 2 pixels per unit, 40 units aiming at 100 pixels become 50; aiming at 200 they stop at
    // 64.
    return std::clamp(pixels / pixelsPerUnit, units, units * TouchSize::maxGrowth);
}

} // namespace

namespace TouchSize {

float Pixels(float cm) {
    return cm * Screen::PixelsPerCm();
}

float CanvasUnits(float units, float cm) {
    const float scale = Canvas::ScaleFactorFor(Canvas::defaultReference, Canvas::defaultMatch);
    return Grown(units, scale, Pixels(cm));
}

float WorldUnits(float units, float screenPixelsPerUnit, float cm) {
    return Grown(units, screenPixelsPerUnit, Pixels(cm));
}

} // namespace TouchSize
