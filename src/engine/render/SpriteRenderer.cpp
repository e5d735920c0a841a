#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"

Vector2 SpriteRenderer::DrawnSize() const {
    if (!sprite) return {};
    const Vector2 size = sprite->SizeInUnits();
    const Vector3 scale = transform().LossyScale();
    return {size.x * std::abs(scale.x), size.y * std::abs(scale.y)};
}

void SpriteRenderer::Draw(Graphics& graphics, const Camera& camera) {
    if (!sprite || color.a <= 0) return;
    Texture* texture =
        material && material->mainTexture ? material->mainTexture.get() : sprite->texture.get();
    if (!texture) return;

    // The sprite's rectangle with the pivot at the origin, in world units;
    // flipX mirrors it about the pivot.
    const Vector2 size = sprite->SizeInUnits();
    const float left = -sprite->pivot.x * size.x, bottom = -sprite->pivot.y * size.y;
    const float mirror = flipX ? -1.0f : 1.0f;
    const Vector3 local[4] = {{left * mirror, bottom},
                              {(left + size.x) * mirror, bottom},
                              {(left + size.x) * mirror, bottom + size.y},
                              {left * mirror, bottom + size.y}};

    // The four corners through the object's full transform (so turns about
    // x and y foreshorten it), projected straight onto the screen.
    const Matrix4 toWorld = transform().LocalToWorldMatrix();
    Vector2 corners[4];
    for (int i = 0; i < 4; ++i) {
        const Vector3 screen = camera.WorldToScreenPoint(toWorld.MultiplyPoint(local[i]));
        corners[i] = {screen.x, Screen::height - screen.y};
    }

    // The region as a fraction of the sprite's own texture, so a material's
    // texture of another resolution shows the same part.
    const Texture* regionOf = sprite->texture ? sprite->texture.get() : texture;
    const float w = static_cast<float>(regionOf->Width()),
                h = static_cast<float>(regionOf->Height());
    if (w <= 0 || h <= 0) return;
    const Vector2 uv0{sprite->x / w, sprite->y / h};
    const Vector2 uv1{(sprite->x + sprite->PixelWidth()) / w,
                      (sprite->y + sprite->PixelHeight()) / h};
    graphics.DrawQuad(texture, corners, uv0, uv1, color);
}
