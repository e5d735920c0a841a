#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/Texture.h"

class SpriteRenderer;

// Breaks the sprite of the SpriteRenderer on the same object into pieces
// that fly apart. Rebuild cuts the current picture into a grid of
// `columns` × `rows` pieces, leaving out the pieces with nothing visible.
// Fire hides the object (deactivates it) and hands the pieces, placed where
// the sprite was drawn, to a new top-level object that flies them outward
// from the object's position (the sprite's pivot), spins and fades them,
// and destroys itself when they are gone.
class SpriteShatter : public Component {
  public:
    // A grid cell, in the sprite's units (world units before the object's
    // transform, pivot at the origin) and in texture coordinates.
    struct Piece {
        Vector2 min, max; // local rectangle
        Vector2 uv0, uv1; // uv0 the top left
    };

    int columns = 6, rows = 6;
    // Mean outward speed of the pieces, world units per second; each piece
    // gets between 60% and 140% of it.
    float force = 3.5f;
    float upwardKick = 1.5f;   // largest extra upward speed
    Vector2 gravity{0, -9.8f}; // world units per second squared
    float lifetime = 0.9f;     // seconds until every piece is gone
    float maxSpinSpeed = 360;  // degrees per second, either way

    // Cuts the renderer's current sprite (none without a sprite or texture).
    void Rebuild();
    // Hides the object; with a sprite, its pieces fly apart. Pieces are
    // rebuilt first if the renderer's sprite is another than the one last
    // cut. An object already hidden is left alone.
    void Fire();
    const std::vector<Piece>& Pieces() const { return pieces; }

  private:
    std::vector<Piece> pieces;
    void Launch(const SpriteRenderer& renderer);

    std::shared_ptr<Sprite> builtFor; // the sprite the pieces were cut from
};

// The flying pieces of a fired SpriteShatter, drawn on their own object
// since the shattered one is hidden.
class ShatterFragments : public Renderer2D {
  public:
    struct Fragment {
        Vector2 position;   // world, centre of the piece
        Vector2 velocity;   // world units per second
        Vector2 corners[4]; // from the centre, world units, unturned
        Vector2 uv[4];
        float rotation = 0, spin = 0; // degrees, per second
    };

    ShatterFragments(std::shared_ptr<Texture> texture, std::vector<Fragment> fragments, Color tint,
                     Vector2 gravity, float lifetime);

    const std::vector<Fragment>& Fragments() const { return fragments; }
    Color Tint() const { return tint; }

    void Draw(Graphics& graphics, const Camera& camera) override;

  protected:
    void Update() override;

  private:
    std::shared_ptr<Texture> texture;
    std::vector<Fragment> fragments;
    Color tint;
    Vector2 gravity;
    float lifetime;
    float age = 0;
    QuadBatch batch;
};
