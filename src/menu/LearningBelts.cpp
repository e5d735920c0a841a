/*
 * Fills the slots by adding the slot number to the first letter's code: slot 2 becomes 'C' for
 * capitals and 'c' otherwise. Each letter gets its own sprite with the same scale.
 */
#include "menu/LearningBelts.h"

#include "engine/core/Assets.h"

std::shared_ptr<LearningBelts> LearningBelts::Create(bool capital, int pixelSize,
                                                     float pixelsPerUnit) {
    auto letters = std::make_shared<LearningBelts>();
    for (int i = 0; i < 26; ++i) {
        auto sprite = std::make_shared<Sprite>();
        sprite->texture =
            Assets::LetterPicture(static_cast<char32_t>((capital ? 'A' : 'a') + i), pixelSize);
        sprite->pixelsPerUnit = pixelsPerUnit;
        letters->alphabetList[i] = std::move(sprite);
    }
    return letters;
}
