#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Graphics.h"

class Camera;
class Texture;

// Many small turned quads given in world units (particles, shatter pieces),
// projected through an orthographic camera and drawn in one call.
class QuadBatch {
  public:
    // Empties the batch and takes the projection of this camera and frame.
    void Begin(const Camera& camera, const Graphics& graphics);
    // A quad at `centre` with corners at `corners` from it (bottom left,
    // bottom right, top right, top left), turned `degrees` counter-clockwise.
    void Add(Vector2 centre, const Vector2 corners[4], float degrees, Color color,
             const Vector2 uv[4]);
    // Draws the quads with the texture (null: flat colour).
    void Draw(Graphics& graphics, Texture* texture) const;

  private:
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    Vector2 origin; // screen pixels (top left) of the world origin
    float pixelsPerUnit = 1;
};
