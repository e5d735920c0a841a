#pragma once
#include <array>
#include <memory>

struct Sprite;

// The pictures of the 26 letters of one case, A to Z, for the reading game.
class LearningBelts {
  public:
    std::array<std::shared_ptr<Sprite>, 26> alphabetList;

    // The letters drawn from the game's font, `pixelSize` pixels high, at
    // `pixelsPerUnit` picture pixels per world unit, centred.
    static std::shared_ptr<LearningBelts> Create(bool capital, int pixelSize = 200,
                                                 float pixelsPerUnit = 100);
};
