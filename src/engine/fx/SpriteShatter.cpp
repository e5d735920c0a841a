/*
 * Cuts a sprite into a grid of textured pieces and throws them apart. Rebuild stores the pieces in
 * the sprite's own units along with the sprite they came from, and Fire reuses them while that
 * sprite stays the same. Launch turns them into world-space fragments on a new top-level object,
 * because Fire then switches off the shattered object and would take any child with it. From there
 * ShatterFragments moves and fades the pieces by itself and destroys its object when their
 * lifetime is over.
 */
#include "engine/fx/SpriteShatter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

namespace {
// Whether any pixel of the rectangle [x0, x1) × [y0, y1) shows at all.
bool AnyVisible(const Texture& texture, int x0, int y0, int x1, int y1) {
    // Stops at the first visible pixel, so only fully transparent cells cost a complete scan.
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (texture.PixelAt(x, y).a > 0) return true;
    return false;
}

Vector2 RandomDirection() {
    const float a = Random::Range(0.0f, 360.0f) * Mathf::Deg2Rad;
    return {std::cos(a), std::sin(a)};
}
} // namespace

void SpriteShatter::Rebuild() {
    pieces.clear();
    const auto* renderer = gameObject->GetComponent<SpriteRenderer>();
    // Remembered even when there is nothing to cut, so that Fire can compare it with the
    // renderer's present sprite.
    builtFor = renderer ? renderer->sprite : nullptr;
    if (!builtFor || !builtFor->texture) return;
    const Sprite& sprite = *builtFor;
    const Texture& texture = *sprite.texture;
    const int w = sprite.PixelWidth(), h = sprite.PixelHeight();
    // No more cells than pixels, so each is at least one pixel wide. The inner max keeps the upper
    // limit of clamp from dropping below the lower one when the sprite has no width.
    const int across = std::clamp(columns, 1, std::max(w, 1));
    const int down = std::clamp(rows, 1, std::max(h, 1));
    const Vector2 size = sprite.SizeInUnits();
    // The pivot is a fraction of the size: a 2 × 2 sprite with pivot 0.5, 0.5 starts at -1, -1.
    const Vector2 origin{-sprite.pivot.x * size.x, -sprite.pivot.y * size.y}; // bottom left
    const float textureWidth = static_cast<float>(texture.Width());
    const float textureHeight = static_cast<float>(texture.Height());

    // Cell edges on whole pixels, so neighbouring pieces meet exactly.
    for (int row = 0; row < down; ++row) {
        // Multiplying before dividing spreads the remainder: 10 pixels in 3 rows give edges 0, 3,
        // 6 and 10. A row's bottom is computed just like the next row's top, so no pixel is lost
        // or doubled.
        const int top = sprite.y + h * row / down, bottom = sprite.y + h * (row + 1) / down;
        for (int column = 0; column < across; ++column) {
            const int left = sprite.x + w * column / across;
            const int right = sprite.x + w * (column + 1) / across;
            // Besides saving invisible pieces, this skips cells of a sprite with zero width or
            // height before the lambdas below divide by it.
            if (!AnyVisible(texture, left, top, right, bottom)) continue;
            // Texture rows run down, the sprite's y up.
            const auto unitsX = [&](int px) { return origin.x + size.x * (px - sprite.x) / w; };
            // The cast prevents an integer division. The sprite's top row maps to origin.y +
            // size.y and its bottom edge to origin.y.
            const auto unitsY = [&](int py) {
                return origin.y + size.y * (1 - static_cast<float>(py - sprite.y) / h);
            };
            // The units run from bottom left to top right, but the texture coordinates from top
            // left to bottom right, so Launch has to pair min.y with uv1.y.
            pieces.push_back({{unitsX(left), unitsY(bottom)},
                              {unitsX(right), unitsY(top)},
                              {left / textureWidth, top / textureHeight},
                              {right / textureWidth, bottom / textureHeight}});
        }
    }
}

void SpriteShatter::Fire() {
    // The first Fire ends by deactivating the object, so another call before it is active again
    // does nothing.
    if (!gameObject->ActiveInHierarchy()) return;
    const auto* renderer = gameObject->GetComponent<SpriteRenderer>();
    if (renderer && renderer->sprite && renderer->sprite->texture) {
        // Calling Rebuild ahead of time moves the pixel scan out of the moment of the shatter.
        if (builtFor != renderer->sprite) Rebuild();
        if (!pieces.empty()) Launch(*renderer);
    }
    // Reached with or without pieces, so the object disappears even when it has no sprite to
    // break.
    gameObject->SetActive(false);
}

void SpriteShatter::Launch(const SpriteRenderer& renderer) {
    const Matrix4 toWorld = transform().LocalToWorldMatrix();
    const Vector2 centre = transform().Position().xy();
    // Flipping negates the local x of both middles and corners while each corner keeps its texture
    // coordinate, which mirrors the picture too.
    const float mirror = renderer.flipX ? -1.0f : 1.0f;
    std::vector<ShatterFragments::Fragment> fragments;
    fragments.reserve(pieces.size());
    for (const Piece& piece : pieces) {
        ShatterFragments::Fragment f;
        // Corners bottom left, bottom right, top right, top left, as the sprite draws them.
        const Vector2 local[4] = {{piece.min.x, piece.min.y},
                                  {piece.max.x, piece.min.y},
                                  {piece.max.x, piece.max.y},
                                  {piece.min.x, piece.max.y}};
        const Vector2 middle = (piece.min + piece.max) * 0.5f;
        f.position = toWorld.MultiplyPoint({middle.x * mirror, middle.y}).xy();
        // Corners are stored relative to the middle, after the object's rotation and scale, so the
        // fragment's own rotation only has to carry the spin.
        for (int i = 0; i < 4; ++i)
            f.corners[i] =
                toWorld.MultiplyPoint({local[i].x * mirror, local[i].y}).xy() - f.position;
        f.uv[0] = {piece.uv0.x, piece.uv1.y};
        f.uv[1] = {piece.uv1.x, piece.uv1.y};
        f.uv[2] = {piece.uv1.x, piece.uv0.y};
        f.uv[3] = {piece.uv0.x, piece.uv0.y};

        const Vector2 outward = f.position - centre;
        const float distance = outward.Length();
        // A piece on the object's position, such as the middle one of a 3 × 3 grid with a centred
        // pivot, has no outward direction and gets a random one. Scatter then varies the speed:
        // force 5 gives 3 to 7.
        const Vector2 heading = distance > 1e-4f ? outward / distance : RandomDirection();
        f.velocity = heading * (force * Random::Range(0.6f, 1.4f)) +
                     Vector2{0, upwardKick * Random::Value()};
        f.spin = Random::Range(-maxSpinSpeed, maxSpinSpeed);
        fragments.push_back(f);
    }

    // A material's texture takes precedence over the sprite's, but the coordinates were computed
    // from the sprite's texture, so both need the same layout.
    const std::shared_ptr<Texture>& texture = renderer.material && renderer.material->mainTexture
                                                  ? renderer.material->mainTexture
                                                  : renderer.sprite->texture;
    GameObject* holder = world().CreateObject("shatter fragments");
    // Gravity and lifetime are passed by value, so later changes to the shatter do not affect
    // pieces already flying.
    auto* flying = holder->AddComponent<ShatterFragments>(texture, std::move(fragments),
                                                          renderer.color, gravity, lifetime);
    flying->sortingOrder = renderer.sortingOrder;
}

ShatterFragments::ShatterFragments(std::shared_ptr<Texture> texture_,
                                   std::vector<Fragment> fragments_, Color tint_, Vector2 gravity_,
                                   float lifetime_)
    : texture(std::move(texture_)), fragments(std::move(fragments_)), tint(tint_),
      gravity(gravity_), lifetime(lifetime_) {}

void ShatterFragments::Update() {
    const float dt = Time::deltaTime;
    age += dt;
    if (age >= lifetime) {
        // Destruction waits for the end of the frame, so Draw can still be called after this and
        // tests the age itself.
        world().Destroy(gameObject);
        return;
    }
    for (Fragment& f : fragments) {
        f.velocity = f.velocity + gravity * dt;
        f.position = f.position + f.velocity * dt;
        f.rotation += f.spin * dt;
    }
}

void ShatterFragments::Draw(Graphics& graphics, const Camera& camera) {
    if (age >= lifetime || fragments.empty()) return;
    // Fully seen at first, fading faster towards the end.
    const float t = age / lifetime;
    // Halfway through, 75% of the tint's alpha is left; at 90% of the lifetime, 19%.
    Color c = tint;
    c.a *= 1 - t * t;
    batch.Begin(camera, graphics);
    for (const Fragment& f : fragments)
        batch.Add(f.position, f.corners, f.rotation, c, f.uv);
    batch.Draw(graphics, texture.get());
}
