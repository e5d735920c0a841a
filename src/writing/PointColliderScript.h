#pragma once
#include "engine/core/Component.h"

class CharacterFillScript;

// On every point of a letter: reports each touch of the point, by the
// identity of its object, to the letter it belongs to.
class PointColliderScript : public Component {
  public:
    CharacterFillScript* mainChar = nullptr;

  protected:
    void OnTriggerEnter2D(Collider2D* other) override;
};
