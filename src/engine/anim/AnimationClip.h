#pragma once
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"

// What a track of a clip drives on its target object.
enum class AnimatedProperty {
    Position,   // transform.localPosition: curves x, y, z
    Rotation,   // transform.localEulerAngles in degrees: curves x, y, z
    Scale,      // transform.localScale: curves x, y, z
    Color,      // color of the first Tinted component: curves r, g, b, a
    Visibility, // SetActive: curve 0, keys 0 (hidden) or 1 (shown), always a step
};

// One animated property of one object, given by its path from the
// animator's object: "" is the object itself, "child/grandchild" a
// descendant. There is one curve per field of the property, in the order
// listed above; a missing curve, or one without keys, leaves its field
// alone, so a colour track can fade the alpha only.
struct AnimationTrack {
    std::string path;
    AnimatedProperty property = AnimatedProperty::Position;
    std::vector<AnimationCurve> curves;
};

// The content of an animator state: tracks over `length` seconds, played
// once (holding the last frame) or over and over.
struct AnimationClip {
    float length = 0;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
};
