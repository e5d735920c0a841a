/*
 * Steps a card game through its sets and closes the level after the last one. Awake prepares the
 * deal, Start opens the first round, ASetComplete switches from playing to celebrating, and
 * OnNextButtonClick switches back or leaves. Both card games share this code: gameType picks which
 * tutorial is switched and how the avatar is animated.
 */
#include "cards/MatchingBonusRoundManager.h"

#include "cards/BonusLevelTutorialMatchMaking.h"
#include "cards/BonusLevelTutorialMemory.h"
#include "cards/CardAssigningScript.h"
#include "cards/CardSetHandler.h"
#include "cards/RandomLetterGenerator.h"
#include "core/ModuleHandler.h"
#include "core/ScoreManager.h"
#include "core/UIDataManager.h"
#include "core/checkMode.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "menu/BackButton.h"
#include "presentation/AnimationControl.h"
#include "presentation/SoundManager.h"

void MatchingBonusRoundManager::Awake() {
    instance = this;
    // The deal order has to be built before the first set is laid out from it.
    letterGenerator->CreateRandomIndexArray(noOfTotalLetters, noOfCardOnEachSide);
    cardHandler->ResetAllCards();
    letterAssigner->SetCardFirstSet();
    ShowButtons(true, false);
}

void MatchingBonusRoundManager::Start() {
    ScoreManager& score = *ScoreManager::instance;
    score.StartTimer();
    score.StopTimer();
    SoundManager::Instance->MakeSound(SoundTypeList::TutorialMatch);
    SetAnimation(CharacterAnimationPosition::Idle);
    TutorialStatusChanger(true);
}

void MatchingBonusRoundManager::OnDestroy() {
    // A newer manager may already have registered itself, and its pointer must survive the
    // destruction of this one.
    if (instance == this) instance = nullptr;
}

void MatchingBonusRoundManager::OnNextButtonClick() {
    // This asks about the set dealt last, so it must come before NextSet. With 26 letters in sets
    // of 4 there are 7 sets, and it turns true at part 6.
    if (letterGenerator->IsWholeSetComplete()) {
        ScoreManager& score = *ScoreManager::instance;
        score.countingScore = false;
        score.SaveData();
        score.UpdateScore();
        ListSetter();
        nextButton->gameObject->SetActive(false);
        backbuttonScript->OnBackButtonClick();
    } else {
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
    // Only the tutorial of the current game is touched, and it may be left unset.
    if (gameType == GameModule::MEMORY) {
        if (tutorialMemory) tutorialMemory->SetEnabled(status);
    } else if (tutorialMatching) {
        tutorialMatching->SetEnabled(status);
    }
}

void MatchingBonusRoundManager::EnableInput() {
    // With raycastTarget off the blocker no longer catches presses, so they reach the cards
    // beneath it.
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

// Advanced mode only: the level kind just completed raises the stored
// progress number past it (a higher one stays) and earns a belt when it
// did; the train is sent to the box after it either way.
void MatchingBonusRoundManager::ListSetter() {
    // The memory levels are tested before the matching ones, and the first match decides. For
    // memory level 1, a stored 5 passes the test against 7, becomes 8 and earns a belt; a stored 8
    // stays and earns none.
    if (checkMode::modeset != checkMode::advanced) return;
    int raisedTo = 0;
    if (ModuleHandler::BonusRoundMemoryLevel() == 1)
        raisedTo = 8;
    else if (ModuleHandler::BonusRoundMemoryLevel() == 2)
        raisedTo = 6;
    else if (ModuleHandler::BonusRoundMatchMakingLevel() == 1)
        raisedTo = 4;
    else if (ModuleHandler::BonusRoundMatchMakingLevel() == 2)
        raisedTo = 2;
    else
        return;
    UIDataManager& store = *UIDataManager::Instance;
    if (store.GetIntValue(UIDataManager::LevelList, 0) <= raisedTo - 1) {
        store.SetIntValue(UIDataManager::LevelList, raisedTo);
        ModuleHandler::ChangeBeltValue(true);
    }
    ModuleHandler::TrainIndex(raisedTo);
}

void MatchingBonusRoundManager::ShowButtons(bool back, bool next) {
    backButton->gameObject->SetActive(back);
    nextButton->gameObject->SetActive(next);
}
