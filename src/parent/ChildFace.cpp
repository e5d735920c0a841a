#include "parent/ChildFace.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

const std::array<Color, 8> ChildFace::colors = {
    Color::Hex(0xef476f), Color::Hex(0xff9f1c), Color::Hex(0xffd166), Color::Hex(0x57cc99),
    Color::Hex(0x2ec4b6), Color::Hex(0x3a86ff), Color::Hex(0x9b5de5), Color::Hex(0x8d99ae)};

void ChildFace::Show(int gender, int color) {
    // Gender 2 is the girl; a child with no avatar yet shows the boy's face.
    girl->SetActive(gender == 2);
    boy->SetActive(gender != 2);
    disc->color = colors[std::clamp(color, 0, 7)];
}
