#include "scenes/UiKit.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace UiKit {

GameObject* Element(World& world, GameObject* parent, const std::string& name, Vector2 anchor,
                    Vector2 position, Vector2 size) {
    GameObject* o = world.CreateObject(name, parent);
    RectTransform& rect = RectTransform::Of(*o);
    rect.anchorMin = rect.anchorMax = anchor;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return o;
}

GameObject* FullScreen(World& world, GameObject* parent, const std::string& name) {
    GameObject* o = world.CreateObject(name, parent);
    RectTransform::Of(*o).StretchToParent();
    return o;
}

Image* AddImage(GameObject* element, Color color, std::shared_ptr<Sprite> sprite,
                bool raycastTarget) {
    auto* image = element->AddComponent<Image>();
    image->color = color;
    image->sprite = std::move(sprite);
    image->preserveAspect = image->sprite != nullptr;
    image->raycastTarget = raycastTarget;
    return image;
}

Text* AddLabel(World& world, GameObject* parent, const std::string& name, const std::string& text,
               int fontSize, Color color) {
    GameObject* o = FullScreen(world, parent, name);
    auto* label = o->AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    return label;
}

Button* AddButton(GameObject* element, std::function<void()> onClick) {
    auto* button = element->AddComponent<Button>();
    button->onClick.AddListener(std::move(onClick));
    return button;
}

} // namespace UiKit
