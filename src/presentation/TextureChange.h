#pragma once
#include <memory>

#include "engine/core/Component.h"

class Material;
class Texture;

// Dresses the avatar: puts a costume texture on the avatar's material, which
// every part drawn with that material then shows.
class TextureChange : public Component {
  public:
    std::shared_ptr<Material> materialFile; // the avatar's material
    std::shared_ptr<Texture> textureImage;
    std::shared_ptr<Texture> defaultTexture;

    // The default costume, when both the material and it are set.
    void ApplyDefault();
    // `texture` on materialFile when both arguments are present; the
    // given material is only tested for presence.
    void Apply(const std::shared_ptr<Material>& characterMaterial,
               const std::shared_ptr<Texture>& texture);
    // The `textureImage` field on materialFile.
    void ApplyFunction();
};
