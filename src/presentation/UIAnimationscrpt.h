#pragma once
#include "engine/core/Component.h"

class SkeletonView;

// A check of the interface avatar by hand: each press of the A key plays
// "girl win" on it from the start, looping.
class UIAnimationscrpt : public Component {
  public:
    SkeletonView* animation1 = nullptr;

  protected:
    void Update() override;
};
