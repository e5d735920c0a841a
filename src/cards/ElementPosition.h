#pragma once
#include "engine/core/Math.h"

class GameObject;

// Where an interface element stands in the world: the point of the plane
// z = 0 that the main camera shows under the element's pivot. The card games
// lay their cards out on the interface and draw the string in the world.
namespace ElementPosition {
Vector3 Get(const GameObject& element);
// Moves the element (by its anchoredPosition) so that its pivot shows over a
// world point. Its parents must be neither turned nor scaled.
void Set(GameObject& element, Vector3 world);
} // namespace ElementPosition
