#pragma once
#include "engine/core/Component.h"

class TrailRenderer;

// Keeps the finger's trail to the last `maxTrailLifeTime` seconds of its path
// and starts it afresh at each new stroke, so that two strokes are never
// joined by a line.
class TrailMaintainer : public Component {
  public:
    TrailRenderer* trail = nullptr;
    float maxTrailLifeTime = 0.25f; // seconds

  protected:
    void Start() override;
    void Update() override;

  private:
    float trailLifeTime = 0.25f;
};
