#pragma once
#include <vector>

#include "core/Enumerations.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class AnimationControl;
class CardScript;
class StringScript;

// Keeps the child's first and second choice of a card game, judges a pair
// (the same letter on different sides is right), scores it, runs the timed
// reaction to a right or a wrong pair and, when the last card of a set is
// gone, celebrates and tells the controller.
//
// A choice made while a reaction runs is ignored, and so is choosing the
// first card again. Two frames after a finger is lifted from a card the
// choice is forgotten unless a reaction started: a drag released over
// nothing, or over its own card, leaves no choice behind.
class CardSetHandler : public Component {
  public:
    GameModule gameType = GameModule::MATCHING;
    std::vector<CardScript*> cards;
    AnimationControl* characterAnimation = nullptr;
    float CardHideTime = 0.8f; // seconds a right pair of the matching game takes to go
    StringScript* lineRendarerScript = nullptr;
    CardScript* firstCard = nullptr;
    CardScript* secondCard = nullptr;

    static constexpr double waitForHalfSec = 0.5;

    void OnCardSeleccted(CardScript* card);
    // Starts forgetting the choice (see above).
    void OnPointerUp();
    // Every card place active again and hidden, ready for the next deal.
    void ResetAllCards();
    // A reaction to a pair is under way.
    bool Reacting() const { return rightPairHandle || wrongPairHandle; }

  private:
    void CheckBothCards();
    void CorrectCardSelected();
    void WrongCardfSelected();
    void CheckIfTheSetIsFinished();
    bool AnyCardActive() const;
    void OnSetFinished();
    void EnableInput();
    void DisableInput();
    void SetAnimation(CharacterAnimationPosition animation);

    Routine RightPair();
    Routine WrongPair();
    Routine ResetBothCards();

    RoutineHandle wrongPairHandle;
    RoutineHandle rightPairHandle;
};
