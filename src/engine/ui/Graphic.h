#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Tinted.h"
#include "engine/ui/RectTransform.h"

class Graphics;
class Texture;

// Base of everything an interface draws (images, texts): it fills its
// object's RectTransform, tinted by `color` (alpha fades it). With
// raycastTarget on, the element takes pointer hits and hides every element
// drawn beneath it from the pointer, even when it is fully transparent.
class Graphic : public Component, public Tinted {
  public:
    bool raycastTarget = true;
    // Multiplies `color` when drawing; set by a Button for its pressed and
    // disabled looks, so that game code stays free to animate `color`.
    Color stateTint{1, 1, 1, 1};

    RectTransform& rectTransform() const;
    virtual void Draw(Graphics& graphics) = 0;

  protected:
    void Awake() override;
    // Draws a texture region (null texture: a flat colour) over a rectangle
    // given in the element's own coordinates (canvas units from its pivot).
    void DrawLocalRect(Graphics& graphics, Texture* texture, const Rectangle& local,
                       Vector2 uv0 = {0, 0}, Vector2 uv1 = {1, 1}) const;
};
