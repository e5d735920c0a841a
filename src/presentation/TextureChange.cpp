/*
 * The three ways to dress the avatar all end in one assignment to the material's main texture;
 * they differ in where the texture comes from and in whether an unset material is logged or passed
 * over.
 */
#include "presentation/TextureChange.h"

#include "engine/core/Log.h"
#include "engine/render/Material.h"

void TextureChange::ApplyDefault() {
    if (materialFile && defaultTexture) materialFile->mainTexture = defaultTexture;
}

void TextureChange::Apply(const std::shared_ptr<Material>& characterMaterial,
                          const std::shared_ptr<Texture>& texture) {
    // Tested before the material, so a call with a missing argument returns without a warning.
    if (!characterMaterial || !texture) return;
    if (!materialFile) {
        Log::Warn("The costume changer has no avatar material to dress");
        return;
    }
    materialFile->mainTexture = texture;
}

void TextureChange::ApplyFunction() {
    if (!materialFile) {
        Log::Warn("The costume changer has no avatar material to dress");
        return;
    }
    materialFile->mainTexture = textureImage;
}
