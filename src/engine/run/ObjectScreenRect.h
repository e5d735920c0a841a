#pragma once
#include <optional>

#include "engine/core/Math.h"

class GameObject;

// The part of the screen an object covers, in whole pixels from the top left
// as in screenshots: an interface element's rectangle, or else its sprite's
// or its collider's bounds seen through the main camera. Nothing for an
// object that has none of them, or for an interface element that covers no
// part of the screen.
std::optional<PixelRect> ObjectScreenRect(const GameObject& object);
