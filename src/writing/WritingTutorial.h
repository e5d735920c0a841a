#pragma once
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class CharacterFillScript;
class GameObject;

// The hand that shows how to trace the stroke in progress when the child
// has made no progress for a while: `firstTime` seconds after a letter is
// shown, then `whilePlaying` seconds after the last point reached. Each time
// it comes the writing prompt is spoken, and it runs along the stroke's
// points at `speed`, over and over, until the child reaches a point. It
// counts physics time.
class WritingTutorial : public Component {
  public:
    static inline WritingTutorial* instance = nullptr;

    GameObject* hand = nullptr;
    float firstTime = 4;    // seconds
    float whilePlaying = 6; // seconds
    float speed = 3;        // world units per second
    CharacterFillScript* letter = nullptr;

    // The child reached a point: the hand goes and the idle count restarts.
    void OnRightColliderClick();
    // The hand comes a quarter of a second from now.
    void OnWrongSide();

  protected:
    void Awake() override { instance = this; }
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

  private:
    void SendHandAway();

    float timeTill = 0;
    float timeCounter = 0; // physics seconds since the last point reached
    // The points the hand is showing; none while it is away.
    std::optional<std::vector<Vector3>> vectorArray;
    size_t counter = 0; // the point the hand moves to
};
