#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class GameObject;
class Image;

// A child's face as the parents' corner and the choice at the start show
// it: the avatar's head and hair (the girl's or the boy's) on a disc of the
// child's colour, so that two children with the same avatar still look
// different to a child who cannot read their names.
class ChildFace : public Component {
  public:
    Image* disc = nullptr;
    GameObject* girl = nullptr;
    GameObject* boy = nullptr;

    // The eight colours a child can have.
    static const std::array<Color, 8> colors;

    void Show(int gender, int color);
};
