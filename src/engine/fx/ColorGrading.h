#pragma once
#include <cstdint>

#include "engine/core/Component.h"

class Graphics;

// A gentle warm, saturated look for the whole frame. Put it on the main
// camera's object: DrawFrame grades the finished frame (world and interface)
// while the component is enabled; disabled, the frame is left as drawn.
class ColorGrading : public Component {
  public:
    // How far red rises (green a quarter as far) and blue falls; 0 keeps the
    // balance.
    float warmth = 0.06f;
    // Colourfulness around each pixel's brightness; 1 keeps it.
    float saturation = 1.2f;

    // Grades the frame drawn so far.
    void Apply(Graphics& graphics) const;
    // Grades RGBA32 pixels in place (alpha kept).
    void Grade(std::uint8_t* rgba, int width, int height, int pitch) const;

  protected:
    // Adds the grading of the main camera's frame to DrawFrame's passes.
    void Awake() override;
};
