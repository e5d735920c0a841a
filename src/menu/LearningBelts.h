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
    // Letter `index` painted again for being shown with its longer side
    // `pixels` screen pixels long, the same size in the world; made when
    // asked, for a letter shown larger than the others.
    std::shared_ptr<Sprite> ShownAt(int index, float pixels) const;

  private:
    bool capital = true;
    int pixelSize = 200;
    float pixelsPerUnit = 100;
};
