/*
 * Leads a card round from one set to the next. Awake prepares the deal and the first set, Start
 * sets the sound, avatar and hint, and the flow then waits for CardSetHandler to call
 * ASetComplete, which swaps the back button for the next button. OnNextButtonClick either deals
 * again or closes the level. Through the static instance the card handler reaches the hint and the
 * input blocker.
 */
#include "cards/MatchingBonusRoundManager.h"

#include "cards/BonusLevelTutorialMatchMaking.h"
#include "cards/BonusLevelTutorialMemory.h"
#include "cards/CardAssigningScript.h"
#include "cards/CardSetHandler.h"
#include "cards/RandomLetterGenerator.h"
#include "core/GameSubscriptionStatus.h"
#include "core/LevelProgress.h"
#include "core/ModuleHandler.h"
#include "core/ScoreManager.h"
#include "core/checkMode.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "menu/BackButton.h"
#include "presentation/AnimationControl.h"
#include "presentation/SoundManager.h"

void MatchingBonusRoundManager::Awake() {
    instance = this;
    // The index list is built before the first set is laid out from it, and the card places are
    // reset before they receive letters.
    letterGenerator->CreateRandomIndexArray(noOfTotalLetters, noOfCardOnEachSide);
    cardHandler->ResetAllCards();
    letterAssigner->SetCardFirstSet();
    ShowButtons(true, false);
}

void MatchingBonusRoundManager::Start() {
    ScoreManager& score = *ScoreManager::instance;
    // The clock is started and stopped at once; the first card choice starts it for play if
    // countingScore is false.
    score.StartTimer();
    score.StopTimer();
    SoundManager::Instance->MakeSound(SoundTypeList::TutorialMatch);
    SetAnimation(CharacterAnimationPosition::Idle);
    TutorialStatusChanger(true);
}

void MatchingBonusRoundManager::OnDestroy() {
    // Only its own registration is removed, so a controller that has registered since then stays
    // reachable.
    if (instance == this) instance = nullptr;
}

void MatchingBonusRoundManager::OnNextButtonClick() {
    if (letterGenerator->IsWholeSetComplete()) {
        ScoreManager& score = *ScoreManager::instance;
        score.countingScore = false;
        score.SaveData();
        score.UpdateScore();
        ListSetter();
        nextButton->gameObject->SetActive(false);
        // This does not end the method: the steps after the branch also run once the last set is
        // done.
        backbuttonScript->OnBackButtonClick();
    } else {
        // The memory game leaves its cleared places inactive, so they must be made active and face
        // down before the next letters are dealt.
        cardHandler->ResetAllCards();
        letterAssigner->NextSet();
    }
    ShowButtons(true, false);
    SoundManager& sound = *SoundManager::Instance;
    sound.StopParticle();
    sound.PlayBackground();
    SetAnimation(CharacterAnimationPosition::Idle);
    TutorialStatusChanger(true);
}

void MatchingBonusRoundManager::ASetComplete() {
    TutorialStatusChanger(false);
    SetAnimation(CharacterAnimationPosition::Dance);
    ShowButtons(false, true);
}

void MatchingBonusRoundManager::TutorialStatusChanger(bool status) {
    if (gameType == GameModule::MEMORY) {
        if (tutorialMemory) tutorialMemory->SetEnabled(status);
    } else if (tutorialMatching) {
        tutorialMatching->SetEnabled(status);
    }
}

void MatchingBonusRoundManager::EnableInput() {
    // The blocker is a plain flag, not a count: one call opens input however many DisableInput
    // calls came before.
    inputScreen->raycastTarget = false;
}

void MatchingBonusRoundManager::DisableInput() {
    inputScreen->raycastTarget = true;
}

void MatchingBonusRoundManager::SetAnimation(CharacterAnimationPosition animation) {
    if (gameType == GameModule::MEMORY)
        characterAnimation->ShowUIAnimation(animation);
    else
        characterAnimation->SetAnimation(animation);
}

// Advanced mode only: the level kind just completed opens the next.
void MatchingBonusRoundManager::ListSetter() {
    if (checkMode::modeset != checkMode::advanced) return;
    LevelsList level;
    // The first match decides, with the memory levels asked before the matching ones; if none is 1
    // or 2, no progress is stored.
    if (ModuleHandler::BonusRoundMemoryLevel() == 1)
        level = LevelsList::SmallMemory;
    else if (ModuleHandler::BonusRoundMemoryLevel() == 2)
        level = LevelsList::CapitalMemory;
    else if (ModuleHandler::BonusRoundMatchMakingLevel() == 1)
        level = LevelsList::SmallMatching;
    else if (ModuleHandler::BonusRoundMatchMakingLevel() == 2)
        level = LevelsList::CapitalMatching;
    else
        return;
    LevelProgress::Complete(level, GameSubscriptionStatus::Shared());
}

void MatchingBonusRoundManager::ShowButtons(bool back, bool next) {
    backButton->gameObject->SetActive(back);
    nextButton->gameObject->SetActive(next);
}
