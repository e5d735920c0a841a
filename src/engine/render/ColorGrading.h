#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/render/ColorGrade.h"

// A gentle warm, saturated look for the whole frame. Put it on the main
// camera's object: while the component is enabled DrawFrame draws the world
// and the interface in its grade; disabled, they are drawn as they are.
class ColorGrading : public Component {
  public:
    // How far red rises (green a quarter as far) and blue falls; 0 keeps the
    // balance.
    float warmth = 0.06f;
    // Colourfulness around each pixel's brightness; 1 keeps it.
    float saturation = 1.2f;

    ColorGrade Look() const { return {warmth, saturation}; }
    // Grades RGBA32 pixels in place (alpha kept), as a finished frame would be.
    void Grade(std::uint8_t* rgba, int width, int height, int pitch) const {
        Look().Apply(rgba, width, height, pitch);
    }
};
