#pragma once
#include <memory>

#include "engine/core/Component.h"

class BeltHandler;
class Image;

// A belt display: shows one entry of a belt display list (the belt in its
// colour, and a coloured medal and a trophy as the entry says). The entry
// shown is kept in the store under "LevelIndex", shared by every display.
class BeltManager : public Component {
  public:
    std::shared_ptr<const BeltHandler> beltList;
    Image* belt = nullptr;
    Image* medal = nullptr;
    Image* trophy = nullptr;

    // Shows the current entry.
    void SetBelt();
    // The next entry, wrapping round after the last (bound to a control).
    void OnLevelUp();

    // The store key "LevelIndex" (default 0).
    static int levelIndexPref();
    static void levelIndexPref(int value);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    int levelIndex = 0;
};
