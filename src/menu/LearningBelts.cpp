/*
 * Makes a sprite for each letter of one case, and on request repaints a single letter at another
 * resolution without changing its size in the world.
 */
#include "menu/LearningBelts.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Assets.h"

namespace {
char32_t Letter(bool capital, int index) {
    return static_cast<char32_t>((capital ? 'A' : 'a') + index);
}
} // namespace

std::shared_ptr<LearningBelts> LearningBelts::Create(bool capital, int pixelSize,
                                                     float pixelsPerUnit) {
    auto letters = std::make_shared<LearningBelts>();
    letters->capital = capital;
    letters->pixelSize = pixelSize;
    letters->pixelsPerUnit = pixelsPerUnit;
    for (int i = 0; i < 26; ++i) {
        auto sprite = std::make_shared<Sprite>();
        sprite->texture = Assets::LetterPicture(Letter(capital, i), pixelSize);
        sprite->pixelsPerUnit = pixelsPerUnit;
        letters->alphabetList[i] = std::move(sprite);
    }
    return letters;
}

// The index must be 0 to 25, as it is not checked.
std::shared_ptr<Sprite> LearningBelts::ShownAt(int index, float pixels) const {
    const Sprite& usual = *alphabetList[static_cast<size_t>(index)];
    const float side = static_cast<float>(std::max(usual.PixelWidth(), usual.PixelHeight()));
    const float times = pixels / std::max(side, 1.0f);
    // For a usual picture 200 high with a longer side of 160, asking for 320 doubles the size to
    // 400.
    const int size = std::max(1, static_cast<int>(std::lround(pixelSize * times)));
    // Works on a copy, so the shared sprite in alphabetList stays as it was.
    auto sprite = std::make_shared<Sprite>(usual);
    sprite->texture = Assets::LetterPicture(Letter(capital, index), size);
    // Scaled by the rounded size, not by `times`, to match the picture really painted: 400 for 200
    // turns 100 per unit into 200, and 320 / 200 is the same 1.6 units as 160 / 100.
    sprite->pixelsPerUnit = pixelsPerUnit * static_cast<float>(size) / pixelSize;
    return sprite;
}
