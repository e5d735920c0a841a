#pragma once
#include <cstdint>

#include "engine/core/Math.h"

// A colour look: a warm balance and a saturation around each pixel's
// brightness. Graphics applies it to what it draws (the pictures' pixels once,
// the vertex colours as they are drawn), which looks like grading the finished
// frame without reading it back.
struct ColorGrade {
    // How far red rises (green a quarter as far) and blue falls; 0 keeps the
    // balance.
    float warmth = 0;
    // Colourfulness around each pixel's brightness; 1 keeps it.
    float saturation = 1;

    bool operator==(const ColorGrade&) const = default;
    bool IsNeutral() const { return warmth == 0 && saturation == 1; }
    // Grades RGBA32 pixels in place (alpha kept).
    void Apply(std::uint8_t* rgba, int width, int height, int pitch) const;
    // One colour graded (alpha kept).
    Color Apply(Color color) const;
    // The tint that, multiplied with a graded picture, gives about the grade of
    // the tinted picture: exact for white and grey tints and for white pictures.
    Color ApplyToTint(Color tint) const;
};
