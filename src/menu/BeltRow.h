#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"

class BeltHandler;
class Image;

// The belts of the game side by side, so that a child sees what is won and
// what is to come: each belt earned in its colour, the next one pale and
// pulsing, the later ones faint. Opening it says so.
class BeltRow : public Component {
  public:
    std::shared_ptr<const BeltHandler> beltList;
    std::vector<Image*> belts; // one per entry of the list, in order
    float nextOpacity = 0.5f;
    float laterOpacity = 0.18f;

    // The number of belts earned, from the stored progress.
    int Earned() const { return earned; }

  protected:
    void OnEnable() override;

  private:
    int earned = 0;
};
