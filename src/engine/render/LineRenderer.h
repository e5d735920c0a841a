#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/Tinted.h"

// A strip of some width through a list of points (a string pulled between two
// cards). Width and colour run from the start values at the first point to
// the end values at the last, by length along the line; `color` tints it all.
// Corners are mitred (clamped, so sharp turns do not spike); ends are square,
// or round with numCapVertices > 0. It is shown while the component is enabled.
class LineRenderer : public Renderer2D, public Tinted {
  public:
    // World positions, or positions local to the object when !useWorldSpace.
    std::vector<Vector3> points;
    bool useWorldSpace = true;
    float startWidth = 0.1f, endWidth = 0.1f; // world units
    Color startColor{1, 1, 1, 1}, endColor{1, 1, 1, 1};
    // Extra vertices around each end to round it off (0: square ends).
    int numCapVertices = 0;

    int PositionCount() const { return static_cast<int>(points.size()); }
    // Grows with points at the origin or drops the last ones.
    void SetPositionCount(int count);
    // Ignored when i is out of range.
    void SetPosition(int i, Vector3 position);

    void Draw(Graphics& graphics, const Camera& camera) override;
};
