#pragma once
#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

class ParentQuestion;

// The small gear in a corner of the main menu that leads to the parents'
// corner. A tap does nothing: the gear has to be held down for
// `holdSeconds`, the finger staying on it (it turns while held), and then a
// question that only a reading adult answers asks for the way in. After a
// wrong answer the gear ignores presses for `lockSeconds`, so a child who
// keeps trying does not get there by luck either.
class ParentGate : public Component, public IPointerDownHandler, public IPointerUpHandler {
  public:
    float holdSeconds = 2;
    float lockSeconds = 10;
    // Degrees the gear turns in a second while held.
    float turnSpeed = 90;
    ParentQuestion* question = nullptr;

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    // A wrong answer: the gear is shut for lockSeconds.
    void Refuse();
    bool Holding() const { return holding; }

  protected:
    void Update() override;
    void OnDisable() override;

  private:
    void LetGo();

    bool holding = false;
    float held = 0;
    double lockedUntil = -1;
};
