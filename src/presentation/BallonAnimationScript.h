#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

// A balloon that drifts at `ballonSpeed` round two or three random waypoints
// near where it started, for ever.
class BallonAnimationScript : public Component {
  public:
    std::vector<Vector3> ballonPositionArray; // offsets from the start, refilled at start
    float ballonSpeed = 1;                    // world units per second

  protected:
    void Start() override;
    void Update() override;

  private:
    Vector3 startPosition;
    size_t index = 0;
    Vector3 destination;
};
