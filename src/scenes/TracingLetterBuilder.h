#pragma once
#include "engine/core/Math.h"
#include "engine/core/World.h"

// How the tracing letters are drawn on this screen.
struct TracingLetterLook {
    float maxHeight = 7.6f; // world units
    float maxWidth = 10;    // world units
    Color letterColor;
    int letterOrder = 0; // drawing order of the letter; its points draw just above
};

// The tracing template of `letter` ('A' to 'Z', 'a' to 'z') as a scene
// template: its copy is the letter's picture as large as fits `look`,
// centred on the copy's root, with the letter's CharacterFillScript on the
// root and, for stroke k and point i, the object "Stroke{k}/Point{i}" with
// the point's picture (the first point of a stroke in green), its circle
// trigger and its PointColliderScript. The pictures are drawn when the copy
// is made, sharp at the screen's size.
Template TracingLetter(char letter, const TracingLetterLook& look);
