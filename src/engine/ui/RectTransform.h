#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/ScreenBounds.h"

class GameObject;

// An axis-aligned rectangle; (x, y) is its lower left corner, y up.
struct Rectangle {
    float x = 0, y = 0, width = 0, height = 0;

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vector2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
};

// Where an interface element sits inside its parent's rectangle, in canvas
// units (see Canvas). The anchors are fractions (0..1) of the parent's rect;
// the element's size is sizeDelta plus the anchors' spread times the parent's
// size, and its pivot (a fraction of its own rect) sits at anchoredPosition
// from the anchors' reference point (the anchors' rectangle at the pivot).
//
// The object's Transform adds its rotation (localEulerAngles, all three axes,
// seen straight on) and localScale about the pivot, so a pop-up scaled from 0
// to 1 grows from its pivot. Its localPosition is not used: move elements with
// anchoredPosition.
//
// Scenario scripts find where to tap an element through its ScreenBounds.
// The rectangle of the object that carries the Canvas is the whole screen.
// Objects without a RectTransform between two elements are passed through.
// Everything is computed from the hierarchy when asked, never cached.
class RectTransform : public Component, public ScreenBounds {
  public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};

    // The object's RectTransform, added if it has none.
    static RectTransform& Of(GameObject& object);

    // Makes the element this size (canvas units) with its current anchors.
    void SetSize(float width, float height);
    // Anchors the element to its parent's corners so that it covers it exactly.
    void StretchToParent();

    // The element's rectangle in canvas units, relative to its pivot (before
    // its Transform's rotation and scale).
    Rectangle Rect() const;
    Vector2 Size() const { return Rect().Size(); }
    // Screen pixels per canvas unit of the canvas it is on (1 outside any canvas).
    float CanvasScale() const;

    // The corners (bottom left, bottom right, top right, top left) in screen
    // pixels with the origin at the bottom left, as Input counts them.
    std::array<Vector2, 4> ScreenCorners() const;
    // The same for a rectangle in the element's own coordinates (canvas units
    // from its pivot), such as a picture inside it.
    std::array<Vector2, 4> ScreenCornersOf(const Rectangle& local) const;
    // Whether a screen point (pixels, origin bottom left) is inside the
    // element as drawn (rotation and scale included).
    bool ContainsScreenPoint(Vector2 screen) const;
    // A screen point (pixels, origin bottom left) in the element's own
    // coordinates (canvas units from its pivot); false when the element is
    // drawn edge-on or at scale 0.
    bool ScreenToLocalPoint(Vector2 screen, Vector2& local) const;
    // The bounding box as drawn, in screen pixels from the top left (for
    // scripts that tap an element at its centre); false when it has no area.
    bool ScreenRect(float& x, float& y, float& w, float& h) const override;

  private:
    // The element's rectangle and the map from its coordinates to canvas units.
    struct Placement {
        Matrix4 toCanvas;
        Rectangle rect;
        float scale = 1; // screen pixels per canvas unit
    };
    Placement Place() const;
    static Placement PlaceInside(const GameObject* parent);
};
