#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

class CardScript;
class Image;

// The hint of the memory game. While it is switched on and the child does
// not touch the screen for a while, a hand shows a turn on the first
// remaining pair in card-place order: it presses the card (which turns
// up), glides unseen to the twin, presses it (it turns up), both cards turn
// down, and then input opens for 3 s, the child's window; without a touch
// the hand presses the first card again and the demonstration repeats. The
// cards' input is blocked whenever the hand demonstrates, and a touch then
// does not stop the hint; a touch in the child's window (or before any
// hint) ends it and starts the idle count again.
//
// Switching it off ends a hint under way and hides the hand. The hand is
// visible only while it presses a card; it is an interface element placed
// over the cards' world positions through the camera.
class BonusLevelTutorialMemory : public Component {
  public:
    Image* hand = nullptr;
    float firstTime = 10;   // idle seconds before a hint after switching on
    float whilePlaying = 8; // idle seconds before a hint after a touch
    float HandSpeed = 4;    // world units per second
    std::vector<CardScript*> cards;

    float timeTill = 0;
    float timeCounter = 0;
    Vector3 firstPosition, lastPosition; // both zero: no hint under way
    CardScript* firstCard = nullptr;
    CardScript* lastCard = nullptr;
    bool tutorialActive = false;

    static constexpr double waitForOneSec = 1;
    static constexpr Color whiteColor{1, 1, 1, 1};
    static constexpr Color transparentColor{0, 0, 0, 0};

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    bool GetPairPosition();
    void StartHint();
    void StopHint();
    void Glide();
    void PlaceHand(Vector3 position);
    Routine ScaleChange(float scale, bool onFirstCard);
    Routine Demonstrate(Vector3 firstCardPosition);

    RoutineHandle tapHandle;
    RoutineHandle demonstrationHandle;
    Vector3 handPosition;
    bool prompted = false;
};
