#pragma once
#include <memory>

#include "engine/render/Renderer2D.h"
#include "engine/render/Texture.h"
#include "engine/render/Tinted.h"

class Material;

// Draws a sprite at its object's transform, tinted by `color` (alpha fades
// it). With a material, the material's main texture replaces the sprite's
// texture (same region), so swapping the material's texture changes every
// renderer that shares it.
class SpriteRenderer : public Renderer2D, public Tinted {
  public:
    std::shared_ptr<Sprite> sprite;
    std::shared_ptr<Material> material;
    bool flipX = false;

    // Size of the drawn sprite in world units, scale included.
    Vector2 DrawnSize() const;
    void Draw(Graphics& graphics, const Camera& camera) override;
};
