/*
 * Computes the canvas scale and gathers the graphics to draw. A canvas registers DrawUserInterface
 * as a draw pass when it wakes; that pass asks GraphicsInDrawOrder for a flat list, rebuilt on
 * each call, and draws it front to back of the list.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

// The interface goes over the world and under effects on the whole picture.
constexpr int interfaceDrawOrder = 100;

void Canvas::Awake() {
    RectTransform::Of(*gameObject);
    AddDrawPass(interfaceDrawOrder, DrawUserInterface);
}

float Canvas::ScaleFactorFor(Vector2 reference, float match) {
    // At least 1, so that a screen of zero size does not give log(0).
    const float width = static_cast<float>(std::max(Screen::width, 1));
    const float height = static_cast<float>(std::max(Screen::height, 1));
    const float logWidth = std::log(width / reference.x);
    const float logHeight = std::log(height / reference.y);
    // For a 3840x1080 screen, a 1920x1080 reference and match 0.5, the ratios 2 and 1 blend to
    // exp(0.5 * log 2), about 1.41.
    return std::exp(Mathf::Lerp(logWidth, logHeight, match));
}

Vector2 Canvas::Size() const {
    const float scale = ScaleFactor();
    return {static_cast<float>(Screen::width) / scale, static_cast<float>(Screen::height) / scale};
}

std::vector<Graphic*> Canvas::GraphicsInDrawOrder(const World& world) {
    std::vector<Canvas*> canvases;
    world.ForEachObject([&](GameObject& o) {
        if (!o.ActiveInHierarchy()) return;
        if (auto* canvas = o.GetComponent<Canvas>(); canvas && canvas->IsActiveAndEnabled())
            canvases.push_back(canvas);
    });
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });

    std::vector<Graphic*> out;
    std::function<void(GameObject&)> collect = [&](GameObject& o) {
        // An object's own graphics go in before its children's, which puts the children on top.
        for (auto& c : o.Components())
            if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->IsActiveAndEnabled())
                out.push_back(g);
        for (size_t i = 0; i < o.ChildCount(); ++i) {
            GameObject& child = *o.GetChild(i);
            // A nested canvas is collected from the sorted list, so descending into it here would
            // draw it twice. A disabled one is skipped as well, which hides everything below it.
            if (child.ActiveInHierarchy() && !child.GetComponent<Canvas>()) collect(child);
        }
    };
    for (Canvas* canvas : canvases)
        collect(*canvas->gameObject);
    return out;
}

void DrawUserInterface(World& world, Graphics& graphics) {
    for (Graphic* g : Canvas::GraphicsInDrawOrder(world))
        g->Draw(graphics);
}
