#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class GameObject;

// The bottom line of the reading game: a trigger strip laid below the
// visible screen, as wide as the screen. Every object that reaches it is
// reported as fallen out; all but the player's are hidden.
class SetDownCollider : public Component {
  public:
    GameObject* downCollider = nullptr; // the strip; this component sits on it

  protected:
    void Awake() override;
    void OnTriggerEnter2D(Collider2D* other) override;

  private:
    Vector3 screenScale;
    const std::string playerString = "Player";
};
