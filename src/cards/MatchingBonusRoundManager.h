#pragma once
#include "core/Enumerations.h"
#include "engine/core/Component.h"

class AnimationControl;
class BackButton;
class BonusLevelTutorialMatchMaking;
class BonusLevelTutorialMemory;
class Button;
class CardAssigningScript;
class CardSetHandler;
class Image;
class RandomLetterGenerator;

// The controller of a card game. When the scene starts it builds the deal
// order, has the dealer lay out the first set and switches the tutorial on;
// when the card handler reports a set cleared it shows the next button,
// whose press deals the next set or, after the last one, saves the score,
// raises the stored progress in advanced mode and returns to the main menu.
// It owns the input blocker over the cards, which the dealer, the card
// handler and the tutorial raise and lower. The memory game's avatar is the
// interface avatar, which slides in for every reaction.
class MatchingBonusRoundManager : public Component {
  public:
    static inline MatchingBonusRoundManager* instance = nullptr;

    GameModule gameType = GameModule::MATCHING;
    RandomLetterGenerator* letterGenerator = nullptr;
    CardAssigningScript* letterAssigner = nullptr;
    CardSetHandler* cardHandler = nullptr;
    BonusLevelTutorialMatchMaking* tutorialMatching = nullptr;
    BonusLevelTutorialMemory* tutorialMemory = nullptr;
    AnimationControl* characterAnimation = nullptr;
    Image* inputScreen = nullptr;
    Button* backButton = nullptr;
    Button* nextButton = nullptr;
    BackButton* backbuttonScript = nullptr;
    int noOfCardOnEachSide = 4;
    int noOfTotalLetters = 26;

    void OnNextButtonClick();
    // The card handler cleared the last pair of the set.
    void ASetComplete();
    void TutorialStatusChanger(bool status);
    void EnableInput();
    void DisableInput();

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void SetAnimation(CharacterAnimationPosition animation);
    void ListSetter();
    void ShowButtons(bool back, bool next);
};
