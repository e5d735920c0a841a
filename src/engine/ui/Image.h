#pragma once
#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

// A picture stretched over its rectangle: the sprite's region when there is
// a sprite, else the whole texture, else a flat rectangle of `color`. With
// preserveAspect the picture keeps its proportions inside the rectangle,
// placed by the pivot (centred for the usual centre pivot).
class Image : public Graphic {
  public:
    std::shared_ptr<Sprite> sprite;
    std::shared_ptr<Texture> texture;
    bool preserveAspect = false;

    void Draw(Graphics& graphics) override;
};
