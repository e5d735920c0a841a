#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

// Rocks its object from side to side about the forward axis, the swing
// dying away: the look of a "no" on a card. Play starts it again from the
// top; at the end the object stands as it stood before.
class Wobble : public Component {
  public:
    float amplitude = 12; // degrees of the first swing
    float duration = 0.5f;
    float swings = 3; // full swings back and forth within the duration

    void Play();
    bool IsPlaying() const { return rocking; }

  protected:
    void OnDisable() override;

  private:
    Routine Rock();
    void Settle();

    float restAngle = 0;
    bool rocking = false;
};
