#include "parent/PlotGraphic.h"

#include <cmath>

#include "engine/core/Screen.h"
#include "engine/render/Graphics.h"

void PlotGraphic::Draw(Graphics& graphics) {
    const Rectangle area = rectTransform().Rect();
    // The element's corners on the screen: a point (u, v) of the element is
    // origin + u * across + v * up, whatever its rotation and scale.
    const auto corners = rectTransform().ScreenCornersOf(area);
    const Vector2 origin = corners[0];
    const Vector2 across = corners[1] - corners[0];
    const Vector2 up = corners[3] - corners[0];
    const auto screen = [&](Vector2 p) {
        const Vector2 s = origin + across * p.x + up * p.y;
        return Vector2{s.x, static_cast<float>(Screen::height) - s.y};
    };
    const auto tinted = [&](Color c) {
        return Color{c.r * color.r, c.g * color.g, c.b * color.b, c.a * color.a};
    };
    for (const Box& box : boxes) {
        const Vector2 quad[4] = {screen(box.from), screen({box.to.x, box.from.y}), screen(box.to),
                                 screen({box.from.x, box.to.y})};
        graphics.DrawQuad(nullptr, quad, {0, 0}, {1, 1}, tinted(box.color));
    }
    // Screen pixels a canvas unit, along the element's width.
    const float scale = area.width > 0 ? std::hypot(across.x, across.y) / area.width : 1;
    for (const Polyline& line : lines) {
        const float half = line.width * scale / 2;
        for (size_t i = 1; i < line.points.size(); ++i) {
            const Vector2 a = screen(line.points[i - 1]);
            const Vector2 b = screen(line.points[i]);
            const Vector2 d = b - a;
            const float length = std::hypot(d.x, d.y);
            if (length <= 0) continue;
            // Lengthened by half a width at each end, so that segments meet
            // without a notch at their joints.
            const Vector2 along{d.x / length * half, d.y / length * half};
            const Vector2 side{-along.y, along.x};
            const Vector2 quad[4] = {a - along - side, b + along - side, b + along + side,
                                     a - along + side};
            graphics.DrawQuad(nullptr, quad, {0, 0}, {1, 1}, tinted(line.color));
        }
    }
}
