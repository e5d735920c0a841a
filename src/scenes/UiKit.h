#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/Texture.h"

class Button;
class GameObject;
class Image;
class Text;
class World;

// Small helpers for scene builders that lay out interface elements, in
// canvas units of the 1920x1080 reference canvas.
namespace UiKit {

// An element anchored at `anchor` of its parent (0..1 both ways), its centre
// `position` away from it, `size` big.
GameObject* Element(World& world, GameObject* parent, const std::string& name, Vector2 anchor,
                    Vector2 position, Vector2 size);
// An element covering its parent exactly.
GameObject* FullScreen(World& world, GameObject* parent, const std::string& name);
// An image on an element; a null sprite draws a flat colour.
Image* AddImage(GameObject* element, Color color, std::shared_ptr<Sprite> sprite = nullptr,
                bool raycastTarget = true);
// A text filling its parent, centred.
Text* AddLabel(World& world, GameObject* parent, const std::string& name, const std::string& text,
               int fontSize, Color color);
// A button with an image; its click calls `onClick`.
Button* AddButton(GameObject* element, std::function<void()> onClick);

} // namespace UiKit
