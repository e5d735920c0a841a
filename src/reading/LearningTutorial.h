#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class CharacterRelease;
class Collider2D;
class GameObject;
class Movedownward;
class SpriteRenderer;

// The demonstration that opens every attempt of the reading game: the first
// target letter falls to the middle of the screen, everything stops and the
// hand sweeps across the letter until it shatters; 0.65 s later the child's
// turn begins with the score timer counting. Enabling the component starts
// a demonstration; it disables itself at the end.
class LearningTutorial : public Component {
  public:
    GameObject* player = nullptr;          // the cutting stroke, hidden meanwhile
    std::vector<Movedownward*> objectList; // movers of the spawner's pool, same order
    Collider2D* hand = nullptr;            // the hand's trigger; its object is the hand
    SpriteRenderer* handRendarer = nullptr;
    CharacterRelease* chaarRelease = nullptr;

    // Ends the demonstration: everything falls again and the spawner resumes.
    void Deactivate();
    void StopALLObject();
    void StartAll();

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    Routine Search();
    Routine Blink();
    Routine HandRoutine();
    void EndTest();

    bool objectAtMid = false;
    int tempObjectIndex = 0;
    RoutineHandle searchHandle;
    RoutineHandle handHandle;
    static constexpr double wait2Sec = 2;
};
