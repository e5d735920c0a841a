#pragma once
#include <memory>

#include "engine/render/Texture.h"

// What a renderer draws with instead of its own picture. Renderers hold a
// material by shared pointer, so swapping `mainTexture` at run time changes
// every renderer that shares the material (all card backs at once).
class Material {
  public:
    Material() = default;
    explicit Material(std::shared_ptr<Texture> texture) : mainTexture(std::move(texture)) {}

    std::shared_ptr<Texture> mainTexture;
};
