/*
 * Gives interface graphics their rectangle and their way to the screen. A subclass's Draw passes a
 * local rectangle to DrawLocalRect, which mixes the tint, maps the corners through the
 * RectTransform and submits a quad.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/ui/RectTransform.h"

void Graphic::Awake() {
    RectTransform::Of(*gameObject);
}

RectTransform& Graphic::rectTransform() const {
    return RectTransform::Of(*gameObject);
}

void Graphic::DrawLocalRect(Graphics& graphics, Texture* texture, const Rectangle& local,
                            Vector2 uv0, Vector2 uv1) const {
    const Color tint{color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b,
                     color.a * stateTint.a};
    // Only the drawing is skipped; the element can still take pointer hits.
    if (tint.a <= 0) return;
    Vector2 quad[4];
    const auto corners = rectTransform().ScreenCornersOf(local);
    for (int i = 0; i < 4; ++i)
        quad[i] = {corners[i].x, static_cast<float>(Screen::height) - corners[i].y};
    graphics.DrawQuad(texture, quad, uv0, uv1, tint);
}
