#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class CardScript;
class GameObject;
class StringScript;

// The hint of the matching game. While it is switched on and the child does
// not touch the screen for a while, a hand pulls the string from the first
// remaining card to its twin, again and again: a visible swipe with the
// cards' input blocked, then a hidden trip back at another speed with input
// open, which is the child's chance to act. A touch during the hidden trip
// (or before any hint) ends the hint and starts the idle count again; a
// touch during the visible swipe does not.
//
// Positions are world positions; the hand is an interface element shown
// over the cards, placed over its world position through the camera. The
// hand must be a descendant of the tutorial's object (which switching off
// hides it on), so that it is there whenever the tutorial is.
class BonusLevelTutorialMatchMaking : public Component {
  public:
    GameObject* hand = nullptr;
    float firstTime = 5;           // idle seconds before the first hint after switching on
    float whilePlaying = 8;        // idle seconds before a hint after a touch
    float HandSpeedVisible = 6;    // world units per second
    float HandSpeedInvisible = 10; // world units per second
    std::vector<CardScript*> cards;
    StringScript* lineRendarer = nullptr;

    float currentSpeed = 0;
    float timeTill = 0;
    float timeCounter = 0;
    Vector3 firstPosition, lastPosition; // both zero: no hint under way
    bool tutorialActive = false;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void GetPairPosition();
    void OnOnceHandSwiped();
    void MoveHand();
    bool HandVisible() const;
    Vector3 HandPosition() const { return handPosition; }
    void PlaceHand(Vector3 position);

    Vector3 handPosition;
};
