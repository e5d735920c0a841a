#pragma once
#include <string>

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

// An element of `size` whose centre is `centre` canvas units from its
// parent's top left corner, as one reads a screenshot.
inline GameObject* TopLeftElement(World& world, GameObject* parent, const std::string& name,
                                  Vector2 centre, Vector2 size) {
    GameObject* o = world.CreateObject(name, parent);
    RectTransform& rect = RectTransform::Of(*o);
    rect.anchorMin = rect.anchorMax = {0, 1};
    rect.anchoredPosition = {centre.x, -centre.y};
    rect.sizeDelta = size;
    return o;
}
