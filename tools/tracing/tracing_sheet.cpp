// The contact sheet of the 52 tracing templates: each letter as the game
// draws it, its points numbered in drawing order, a start dot with the
// stroke's number and an arrow showing which way each stroke goes.
//
//   tracing_sheet [sheet.png]     (default /tmp/tracing-sheet.png)
#include <iostream>
#include <string>

#include "../contact-sheet/Sheet.h"
#include "engine/render/Assets.h"
#include "writing/TracingTemplates.h"

namespace {

// One colour per stroke, so that the strokes of a letter tell apart.
const Color strokeColors[] = {{0.85f, 0.2f, 0.2f},
                              {0.15f, 0.45f, 0.85f},
                              {0.1f, 0.6f, 0.25f},
                              {0.75f, 0.35f, 0.8f},
                              {0.9f, 0.55f, 0.05f}};

void DrawLetter(sheet::Sheet& out, char letter, const TracingTemplate& t, float radius, float x,
                float y, float scale) {
    const auto picture =
        Assets::LetterPicture(std::string(1, letter), TracingTemplates::kPixelSize);
    out.Picture(*picture, x, y, scale, Color(0.78f, 0.8f, 0.85f));
    auto at = [&](Vector2 p) { return Vector2(x + p.x * scale, y + p.y * scale); };
    // Ink farther than a point's radius from every stroke: what a child
    // would leave untraced, in orange.
    for (int py = 0; py < picture->Height(); py += 2)
        for (int px = 0; px < picture->Width(); px += 2)
            if (picture->PixelAt(px, py).a >= 0.5f && t.DistanceToStrokes(Vector2(px, py)) > radius)
                out.Fill(x + px * scale, y + py * scale, 2 * scale, 2 * scale,
                         Color(1, 0.55f, 0.1f));
    for (size_t s = 0; s < t.strokes.size(); ++s) {
        const Color color = strokeColors[s % std::size(strokeColors)];
        const auto& points = t.strokes[s];
        for (size_t p = 0; p + 1 < points.size(); ++p)
            out.Line(at(points[p]), at(points[p + 1]), 2, color);
        for (size_t p = 0; p < points.size(); ++p) {
            out.Disc(at(points[p]), radius * scale, Color(color.r, color.g, color.b, 0.25f));
            out.Label(std::to_string(p), at(points[p]).x - 5, at(points[p]).y - 9, sheet::ink, 13);
        }
        // The start: a solid dot with the stroke's number, and an arrow
        // from it towards the next point.
        const Vector2 start = at(points[0]);
        out.Disc(start, 11, color);
        out.Label(std::to_string(s + 1), start.x - 5, start.y - 10, Color(1, 1, 1), 16);
        if (points.size() > 1) {
            const Vector2 next = at(points[1]);
            const Vector2 dir = (next - start) / std::max((next - start).Length(), 1e-3f);
            const Vector2 tip = start + dir * 34, side(-dir.y, dir.x);
            out.Line(start + dir * 12, tip, 4, color);
            out.Line(tip, tip - dir * 10 + side * 7, 4, color);
            out.Line(tip, tip - dir * 10 - side * 7, 4, color);
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    const std::string out = argc > 1 ? argv[1] : "/tmp/tracing-sheet.png";
    const TracingTemplates& templates = TracingTemplates::Game();
    const int columns = 13, cellW = 230, cellH = 250;
    const float scale = 0.55f;
    sheet::Sheet page(columns * cellW, 4 * cellH);
    for (int i = 0; i < 52; ++i) {
        const char letter = static_cast<char>(i < 26 ? 'A' + i : 'a' + i - 26);
        const float x = static_cast<float>(i % columns * cellW),
                    y = static_cast<float>(i / columns * cellH);
        page.Label(std::string(1, letter), x + 6, y + 4, sheet::ink, 22);
        DrawLetter(page, letter, templates.Of(letter), templates.Radius(), x + 20, y + 20, scale);
    }
    if (!page.Save(out)) return 1;
    std::cout << "wrote " << out << (templates.Sound() ? "" : " (the templates have faults)")
              << "\n";
    return templates.Sound() ? 0 : 1;
}
