#pragma once
#include <deque>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/Tinted.h"

// A fading ribbon behind a moving object (the line a finger leaves as it
// cuts). After each frame's movement the object's world position is added as
// a point once it is more than `minVertexDistance` from the last one; points
// older than `time` seconds are dropped. Each point is drawn by its age: a
// new point at `startWidth` and `startColor`, a point `time` seconds old at
// `endWidth` and `endColor`, so the tail narrows and fades, and a trail that
// stops moving fades away as a whole. `color` tints it all.
class TrailRenderer : public Renderer2D, public Tinted {
  public:
    struct Point {
        Vector3 position; // world
        double time;      // Time::time when it was added
    };

    float time = 0.3f; // seconds a point stays
    float minVertexDistance = 0.02f;
    float startWidth = 0.2f, endWidth = 0; // world units
    Color startColor{1, 1, 1, 1}, endColor{1, 1, 1, 0};
    // While false no points are added; the ones there still age and go.
    bool emitting = true;

    void Clear() { points.clear(); }
    // Oldest first.
    const std::deque<Point>& Points() const { return points; }

    // The strip as drawn: two vertices (left, right) per sample, newest
    // sample first, with the triangles joining them. Between points the path
    // is smoothed with a Catmull-Rom curve.
    void BuildStrip(const Camera& camera, int screenHeight, std::vector<Vertex>& vertices,
                    std::vector<int>& indices) const;
    void Draw(Graphics& graphics, const Camera& camera) override;

  protected:
    void LateUpdate() override;
    // A trail does not survive its object being hidden: shown again, it
    // starts afresh instead of joining the old path to the new place.
    void OnDisable() override { Clear(); }

  private:
    void DropExpired();

    std::deque<Point> points;
    std::vector<Vertex> stripVertices; // reused by Draw
    std::vector<int> stripIndices;
};
