/*
 * Turns a letter's tracing shape, measured in template pixels, into a world object a finger can
 * trace. TracingLetter only returns a function; the work happens when that runs on a copy's root.
 * One scale is then chosen for the whole letter and used for the picture, the point positions and
 * the trigger radius alike, which keeps the points on the drawn strokes. The fill script gathers
 * the triggers stroke by stroke, and each point's script refers back to it.
 */
#include "scenes/TracingLetterBuilder.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Assets.h"
#include "engine/render/SpriteRenderer.h"
#include "scenes/SceneKit.h"
#include "writing/CharacterFillScript.h"
#include "writing/PointColliderScript.h"
#include "writing/TracingTemplates.h"

namespace {

std::shared_ptr<Sprite> LetterSprite(char letter, float unitsPerTemplatePixel, Color color) {
    const TracingTemplate& shape = TracingTemplates::Game().Of(letter);
    // Drawn at the pixels it covers on the screen, so that it stays sharp.
    const float screenPixelsPerUnit = SceneKit::ScreenPixelsPerUnit();
    // At least 8 pixels, so that a tiny scale or screen still asks for a picture that can be
    // drawn.
    const int pixelSize =
        std::max(8, static_cast<int>(std::lround(TracingTemplates::kPixelSize *
                                                 unitsPerTemplatePixel * screenPixelsPerUnit)));
    auto sprite = std::make_shared<Sprite>();
    // Coloured once here rather than tinted on every frame: the letter is the
    // largest picture the scene draws.
    const auto ink = Assets::LetterPicture(std::string(1, letter), pixelSize);
    sprite->texture = Texture::Tinted(*ink, color, ink->Name());
    // Derived from the texture's real height, so rounding above cannot change the letter's size: a
    // texture 432 pixels high for a shape of 400 template pixels at 0.01 units each gives 432 / 4
    // = 108.
    sprite->pixelsPerUnit = static_cast<float>(sprite->texture->Height()) /
                            (static_cast<float>(shape.pictureHeight) * unitsPerTemplatePixel);
    return sprite;
}

} // namespace

Template TracingLetter(char letter, const TracingLetterLook& look) {
    // Both values are captured by copy, since the function may run long after the caller's `look`
    // is gone.
    return [letter, look](GameObject& root) {
        World& world = root.world();
        const TracingTemplates& templates = TracingTemplates::Game();
        const TracingTemplate& shape = templates.Of(letter);
        // The tighter limit wins: a picture 500 wide and 400 high under the default look has 7.6 /
        // 400 = 0.019 against 10 / 500 = 0.02, so it becomes 7.6 units high and 9.5 wide.
        const float scale = std::min(look.maxHeight / static_cast<float>(shape.pictureHeight),
                                     look.maxWidth / static_cast<float>(shape.pictureWidth));
        const float radius = templates.Radius() * scale;

        auto* picture = root.AddComponent<SpriteRenderer>();
        picture->sprite = LetterSprite(letter, scale, look.letterColor);
        picture->sortingOrder = look.letterOrder;

        const auto point = SceneKit::WorldPicture("art/writing/point.svg", 2 * radius);
        const auto start = SceneKit::WorldPicture("art/writing/start.svg", 2 * radius);
        auto* fill = root.AddComponent<CharacterFillScript>();
        const Vector2 middle(shape.pictureWidth / 2.0f, shape.pictureHeight / 2.0f);
        for (size_t k = 0; k < shape.strokes.size(); ++k) {
            GameObject* stroke = world.CreateObject("Stroke" + std::to_string(k), &root);
            NoOfPaths path;
            for (size_t i = 0; i < shape.strokes[k].size(); ++i) {
                GameObject* dot = world.CreateObject("Point" + std::to_string(i), stroke);
                const Vector2 at = shape.strokes[k][i] - middle;
                // Template y runs downwards and world y upwards, hence the minus. In a 400x400
                // picture at scale 0.02, the point (100, 50) lies (-100, -150) from the middle and
                // lands at (-2, 3).
                dot->transform.localPosition = {at.x * scale, -at.y * scale, 0};
                auto* dotPicture = dot->AddComponent<SpriteRenderer>();
                dotPicture->sprite = i == 0 ? start : point;
                dotPicture->sortingOrder = look.letterOrder + 1;
                auto* trigger = dot->AddComponent<CircleCollider2D>();
                trigger->isTrigger = true;
                trigger->radius = radius;
                dot->AddComponent<PointColliderScript>()->mainChar = fill;
                // The order of the triggers in the path is the order of the points in the stroke,
                // with the start point first.
                path.pathPoints.push_back(trigger);
            }
            fill->paths.push_back(path);
        }
    };
}
