#pragma once
#include "engine/core/Math.h"

union SDL_Event;

// Feeds one SDL event to Input: the left mouse button (not the mouse events
// SDL makes up from touches) as the mouse pointer, fingers by their ids and
// key presses by their lower-case names. Mouse positions are in window points
// and are multiplied by pixelsPerPoint; finger positions are fractions of the
// window and are multiplied by the screen size.
void FeedInputEvent(const SDL_Event& event, Vector2 pixelsPerPoint);
