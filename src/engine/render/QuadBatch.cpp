/*
 * Collects turned quads as screen-space vertices and indices, then draws them together. Begin must
 * come before the first Add, which uses the origin and scale it stores; Draw leaves the batch
 * filled.
 */
#include "engine/render/QuadBatch.h"

#include <cmath>

#include "engine/render/Camera.h"

void QuadBatch::Begin(const Camera& camera, const Graphics& graphics) {
    vertices.clear();
    indices.clear();
    // The camera is orthographic: a world point is the origin's pixel plus
    // its coordinates times the pixels per unit, with y turned downward.
    const Vector3 o = camera.WorldToScreenPoint({0, 0, 0});
    origin = {o.x, graphics.Height() - o.y};
    pixelsPerUnit = 1 / camera.UnitsPerPixel();
}

void QuadBatch::Add(Vector2 centre, const Vector2 corners[4], float degrees, Color color,
                    const Vector2 uv[4]) {
    const float a = degrees * Mathf::Deg2Rad, cs = std::cos(a), sn = std::sin(a);
    const int first = static_cast<int>(vertices.size());
    for (int i = 0; i < 4; ++i) {
        const Vector2 c = corners[i];
        // At 90 degrees a corner (1, 0) becomes (0, 1), which is up on screen because y is
        // subtracted below.
        const Vector2 world = centre + Vector2{c.x * cs - c.y * sn, c.x * sn + c.y * cs};
        vertices.push_back(
            {{origin.x + world.x * pixelsPerUnit, origin.y - world.y * pixelsPerUnit},
             color,
             uv[i]});
    }
    // Both triangles share the diagonal from the first corner to the third.
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void QuadBatch::Draw(Graphics& graphics, Texture* texture) const {
    graphics.DrawTriangles(texture, vertices, indices);
}
