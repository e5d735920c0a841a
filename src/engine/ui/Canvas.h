#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class World;
class Graphics;
class Graphic;

// The root of an interface drawn over the world (a screen-space overlay). It
// is laid out for a reference resolution and scaled to the screen: the scale
// factor blends the width ratio and the height ratio geometrically,
//   exp(lerp(log(width / reference.x), log(height / reference.y), match)),
// so canvas units times the scale factor are screen pixels. The canvas's own
// rectangle (its object's RectTransform, added when it wakes) is the whole
// screen in canvas units, origin at the bottom left.
//
// Canvases are drawn in ascending sortingOrder (equal orders in hierarchy
// order), after the world. Within a canvas, elements are drawn in hierarchy
// order: children over their parent, later siblings over earlier ones. A
// canvas below another canvas is drawn in its own turn, not with its parent.
class Canvas : public Component {
  public:
    static constexpr Vector2 defaultReference{1920, 1080};
    static constexpr float defaultMatch = 0.5f;

    Vector2 referenceResolution = defaultReference;
    float matchWidthOrHeight = defaultMatch; // 0: follow the width, 1: follow the height
    int sortingOrder = 0;

    // Screen pixels per canvas unit at the current screen size.
    float ScaleFactor() const { return ScaleFactorFor(referenceResolution, matchWidthOrHeight); }
    // The same for a canvas of that reference resolution and match.
    static float ScaleFactorFor(Vector2 reference, float match);
    // The screen in canvas units.
    Vector2 Size() const;

    // The live graphics of the live canvases in drawing order (the last one
    // is drawn on top).
    static std::vector<Graphic*> GraphicsInDrawOrder(const World& world);

  protected:
    void Awake() override;
};

// Draws every live canvas of the world. The first canvas to wake adds this
// to DrawFrame's passes, so the interface is drawn on top of the world.
void DrawUserInterface(World& world, Graphics& graphics);
