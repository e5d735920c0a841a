/*
 * Turns a list of points into one triangle strip in screen pixels and hands it to Graphics in a
 * single call. Draw projects the points, measures how far along the line each lies, and places a
 * left and a right vertex at each kept point, offset by an interpolated half width. Caps are added
 * after the strip, since they reuse its end vertices.
 */
#include "engine/render/LineRenderer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"

namespace {
Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

Vector2 Normalized(Vector2 v) {
    const float length = v.Length();
    // Draw relies on the zero result: the first point has no incoming direction and the last no
    // outgoing one.
    return length > 0 ? v / length : Vector2{};
}

// The left-hand normal of a direction.
Vector2 Normal(Vector2 d) {
    return {-d.y, d.x};
}

Vector2 Rotated(Vector2 v, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// A miter may be at most this many half widths long.
constexpr float maxMiter = 2;
constexpr float pi = 3.14159265358979323846f;
} // namespace

void LineRenderer::SetPositionCount(int count) {
    points.resize(count > 0 ? count : 0);
}

void LineRenderer::SetPosition(int i, Vector3 position) {
    if (i >= 0 && i < PositionCount()) points[i] = position;
}

void LineRenderer::Draw(Graphics& graphics, const Camera& camera) {
    // Screen points (top-left pixels), repeated ones dropped.
    const Matrix4 toWorld = transform().LocalToWorldMatrix();
    std::vector<Vector2> screen;
    screen.reserve(points.size());
    for (const Vector3& p : points) {
        const Vector3 s = camera.WorldToScreenPoint(useWorldSpace ? p : toWorld.MultiplyPoint(p));
        const Vector2 top{s.x, Screen::height - s.y};
        // A repeated point would make a segment of no length, which has no direction to take a
        // normal from.
        if (screen.empty() || (top - screen.back()).Length() > 1e-3f) screen.push_back(top);
    }
    const size_t n = screen.size();
    if (n < 2) return;

    std::vector<float> along(n, 0); // fraction of the length up to each point
    for (size_t i = 1; i < n; ++i)
        along[i] = along[i - 1] + (screen[i] - screen[i - 1]).Length();
    // The total cannot be 0, as at least two points remain, each over 1e-3 pixels from the one
    // before. It is itself divided last, so the others see it intact: segments of 30 and 10 pixels
    // give 0, 0.75 and 1.
    for (float& a : along)
        a /= along[n - 1];

    const float pixelsPerUnit = 1 / camera.UnitsPerPixel();
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<float> halfWidths(n);
    std::vector<Color> colors(n);
    for (size_t i = 0; i < n; ++i) {
        // A width of 0.1 at 100 pixels per unit gives a half width of 5 pixels.
        halfWidths[i] = Mathf::Lerp(startWidth, endWidth, along[i]) * 0.5f * pixelsPerUnit;
        colors[i] = Multiply(Color::Lerp(startColor, endColor, along[i]), color);
        const Vector2 in = Normal(Normalized(screen[i] - screen[i == 0 ? 0 : i - 1]));
        const Vector2 out = Normal(Normalized(screen[i + 1 < n ? i + 1 : i] - screen[i]));
        Vector2 offset;
        if (i == 0) {
            offset = out * halfWidths[i];
        } else if (i + 1 == n) {
            offset = in * halfWidths[i];
        } else {
            // The miter bisects the two normals; its length keeps both edges
            // at the half width, up to the clamp.
            const Vector2 bisector = Normalized(in + out);
            // The cosine of half the turn. A right-angle corner gives 0.707 and an offset of 1.41
            // half widths; beyond a 120 degree turn it falls below 0.5, and the offset is held at
            // 2. A full reversal leaves no bisector, so the incoming normal is used.
            const float cosine = bisector.x * in.x + bisector.y * in.y;
            offset = bisector.Length() > 0
                         ? bisector * (halfWidths[i] / std::max(cosine, 1 / maxMiter))
                         : in * halfWidths[i];
        }
        vertices.push_back({screen[i] + offset, colors[i], {}});
        vertices.push_back({screen[i] - offset, colors[i], {}});
        if (i + 1 < n) {
            const int k = static_cast<int>(2 * i);
            // Vertices 2i and 2i + 1 are the two edges at point i; k + 2 and k + 3 are pushed by
            // the next round of the loop.
            indices.insert(indices.end(), {k, k + 1, k + 3, k, k + 3, k + 2});
        }
    }

    // Round ends: a fan from the left edge round the back of the end to the
    // right edge.
    auto cap = [&](size_t end, int left, float turn) {
        const Vector2 offset = vertices[left].position - screen[end];
        const int centre = static_cast<int>(vertices.size());
        vertices.push_back({screen[end], colors[end], {}});
        int previous = left;
        for (int j = 1; j <= numCapVertices; ++j) {
            // With 3 cap vertices the angles are 45, 90 and 135 degrees; the strip's own corners
            // supply 0 and 180.
            const float angle = turn * pi * j / (numCapVertices + 1);
            vertices.push_back({screen[end] + Rotated(offset, angle), colors[end], {}});
            const int current = static_cast<int>(vertices.size()) - 1;
            indices.insert(indices.end(), {centre, previous, current});
            previous = current;
        }
        indices.insert(indices.end(), {centre, previous, left + 1});
    };
    if (numCapVertices > 0) {
        // The turns are opposite so that each fan bulges away from the line: backward at the
        // start, forward at the end.
        cap(0, 0, 1);
        cap(n - 1, static_cast<int>(2 * (n - 1)), -1);
    }
    graphics.DrawTriangles(nullptr, vertices, indices);
}
