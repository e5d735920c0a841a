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
// first card again. In the matching game, two frames after a finger is
// lifted from a card the choice is forgotten unless a reaction started: a
// drag released over nothing, or over its own card, leaves no choice behind.
//
// In the memory game each chosen card turns face up (input blocked while it
// turns), the hint stays off from the first card until the reaction ends,
// and both reactions keep input blocked for 3 s after the second card: it
// turns up, the verdict is heard and seen after 0.75 s, both cards turn
// down from 1.75 s to 2.5 s, and a right pair leaves the table at 3 s. The
// places of a finished set stay empty until the next deal.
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
    // Memory game: seconds a card takes to turn, the verdict is shown and
    // the turned-down cards wait.
    static constexpr float turnTime = 0.75f;
    static constexpr double verdictTime = 1;
    static constexpr double settleTime = 0.5;

    void OnCardSeleccted(CardScript* card);
    // Starts forgetting the choice (see above).
    void OnPointerUp();
    // Every card place active again and hidden, ready for the next deal.
    void ResetAllCards();
    // A reaction to a pair is under way.
    bool Reacting() const { return rightPairHandle || wrongPairHandle; }

  private:
    void FirstCardSelected();
    void CheckBothCards();
    void CorrectCardSelected();
    void WrongCardfSelected();
    void CheckIfTheSetIsFinished();
    bool AnyCardActive() const;
    void OnSetFinished();
    void EnableInput();
    void DisableInput();
    void SetAnimation(CharacterAnimationPosition animation);
    // Sparkles where the two cards of a right pair are, as they leave.
    void SparkleAway() const;

    Routine RightPair();
    Routine WrongPair();
    Routine TurnFirstCard();
    Routine MemoryRightPair();
    Routine MemoryWrongPair();
    Routine ResetBothCards();

    RoutineHandle wrongPairHandle;
    RoutineHandle rightPairHandle;
};
