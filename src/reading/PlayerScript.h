#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

class CircleCollider2D;
class ParticleSystem;

// The cutting stroke: the player object follows the held finger, and one
// stroke (pointer down to pointer up) cuts at most one falling object, the
// first that its circle touches once the finger is more than 0.5 world
// units from where it went down. A cut is reported through the event hub
// before the object shatters, and sparks fly for 0.5 s.
class PlayerScript : public Component {
  public:
    CircleCollider2D* collide2D = nullptr; // the cutting edge
    ParticleSystem* particles = nullptr;   // the sparks, on the player object

  protected:
    void Update() override;
    void OnTriggerEnter2D(Collider2D* other) override;

  private:
    Routine Sparks();

    Vector3 iniitalValue; // where the stroke began
    bool hit = false;     // the stroke has cut its object
};
