/*
 * Records where an object has been and turns that path into a ribbon of triangles in screen
 * pixels. LateUpdate() keeps `points` in order of time, oldest at the front, so expiry only pops
 * from that end. For drawing, BuildStrip() projects the points newest first, cuts the curve
 * between them into samples and sets two vertices beside each sample, in buffers that Draw() keeps
 * between frames.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace {
// Curve pieces are cut to about this many pixels, so fast strokes stay round.
constexpr float samplePixels = 4;
constexpr int maxSamplesPerSegment = 16;

struct Sample {
    Vector2 position; // screen pixels from the top left
    float age;        // 0 new .. 1 at the end of the trail's time
};

// Gives p1 at u = 0 and p2 at u = 1; p0 and p3 only shape the bend between them.
Vector2 CatmullRom(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, float u) {
    const float u2 = u * u, u3 = u2 * u;
    return (p1 * 2 + (p2 - p0) * u + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * u2 +
            (p1 * 3 - p0 - p2 * 3 + p3) * u3) *
           0.5f;
}

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
} // namespace

void TrailRenderer::LateUpdate() {
    DropExpired();
    if (!emitting) return;
    const Vector3 here = transform().Position();
    // An object standing still loses its last point when it expires and gets a new one here at
    // once, but a single point draws nothing.
    if (points.empty() || Vector3::Distance(points.back().position, here) > minVertexDistance)
        points.push_back({here, Time::time});
}

void TrailRenderer::DropExpired() {
    while (!points.empty() && Time::time - points.front().time > time)
        points.pop_front();
}

void TrailRenderer::BuildStrip(const Camera& camera, int screenHeight,
                               std::vector<Vertex>& vertices, std::vector<int>& indices) const {
    vertices.clear();
    indices.clear();
    const size_t n = points.size();
    if (n < 2 || time <= 0) return;

    // Points newest first, on the screen, with their ages.
    std::vector<Sample> keys;
    keys.reserve(n);
    for (auto p = points.rbegin(); p != points.rend(); ++p) {
        const Vector3 s = camera.WorldToScreenPoint(p->position);
        const float age = Mathf::Clamp01(static_cast<float>((Time::time - p->time) / time));
        keys.push_back({{s.x, screenHeight - s.y}, age});
    }

    std::vector<Sample> samples;
    for (size_t i = 0; i + 1 < n; ++i) {
        // The first and last segments lack an outer neighbour, so the end point itself is used
        // twice.
        const Vector2 p0 = keys[i == 0 ? 0 : i - 1].position, p1 = keys[i].position;
        const Vector2 p2 = keys[i + 1].position, p3 = keys[std::min(i + 2, n - 1)].position;
        // 30 pixels give ceil(7.5) = 8 steps; 100 pixels would give 25 and are held to 16. Two
        // points on the same pixel still get one step.
        const int steps = std::clamp(static_cast<int>(std::ceil((p2 - p1).Length() / samplePixels)),
                                     1, maxSamplesPerSegment);
        // u stops short of 1, since that position is the next segment's first sample; the oldest
        // point is added after the loop.
        for (int s = 0; s < steps; ++s) {
            const float u = static_cast<float>(s) / steps;
            samples.push_back({CatmullRom(p0, p1, p2, p3, u),
                               Mathf::LerpUnclamped(keys[i].age, keys[i + 1].age, u)});
        }
    }
    samples.push_back(keys.back());

    const float pixelsPerUnit = 1 / camera.UnitsPerPixel();
    const size_t count = samples.size();
    Vector2 normal{0, 1};
    for (size_t i = 0; i < count; ++i) {
        // Taken from the neighbours on both sides, so the ribbon's edges turn gradually; the two
        // ends use their single neighbour.
        const Vector2 along =
            samples[std::min(i + 1, count - 1)].position - samples[i == 0 ? 0 : i - 1].position;
        if (const float length = along.Length(); length > 1e-4f)
            normal = Vector2{-along.y, along.x} / length; // else keep the last one
        const float t = samples[i].age;
        const float halfWidth = Mathf::Lerp(startWidth, endWidth, t) * 0.5f * pixelsPerUnit;
        const Color c = Multiply(Color::Lerp(startColor, endColor, t), color);
        vertices.push_back({samples[i].position + normal * halfWidth, c, {}});
        vertices.push_back({samples[i].position - normal * halfWidth, c, {}});
        if (i + 1 < count) {
            const int k = static_cast<int>(2 * i);
            // For i = 0 the vertex pairs are 0, 1 and 2, 3, joined as the triangles 0 1 2 and 1 3
            // 2.
            indices.insert(indices.end(), {k, k + 1, k + 2, k + 1, k + 3, k + 2});
        }
    }
}

void TrailRenderer::Draw(Graphics& graphics, const Camera& camera) {
    BuildStrip(camera, graphics.Height(), stripVertices, stripIndices);
    graphics.DrawTriangles(nullptr, stripVertices, stripIndices);
}
