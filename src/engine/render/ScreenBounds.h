#pragma once

// Implemented by components that cover a rectangle of the screen (interface
// elements). Scenario scripts tap, drag and swipe at the centre of that
// rectangle; objects without one are placed through the main camera.
class ScreenBounds {
  public:
    virtual ~ScreenBounds() = default;
    // The rectangle in screen pixels counted from the top left, as in
    // screenshots: (x, y) is its top-left corner, w and h its size. False
    // when it covers nothing at the moment.
    virtual bool ScreenRect(float& x, float& y, float& w, float& h) const = 0;
};
