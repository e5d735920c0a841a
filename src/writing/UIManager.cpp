/*
 * Connects the writing scene's views for callers that reach it through instance, which is set in
 * Awake and must not be used earlier. Several calls simply pass on to numberView, while
 * CarousalButtonHandler works out its side buttons from the carousel's letter.
 */
#include "writing/UIManager.h"

#include "core/Constants.h"
#include "core/ModuleHandler.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "presentation/CarousalAnimation.h"
#include "presentation/CharacterAnimationHandler.h"
#include "writing/NumberView.h"
#include "writing/PopUpWritingPanel.h"
#include "writing/WritingObjectHandler.h"

namespace {
constexpr double popUpSeconds = 6;
} // namespace

void UIManager::Awake() {
    // Set before the view is shown, so code that showing it triggers can already use instance.
    instance = this;
    numberView->ShowView();
}

void UIManager::CarousalButtonHandler() {
    const int letter = static_cast<int>(carousal->AlphabetIndex());
    // The left button is hidden at indices 0 and 26, where a run of 26 begins; 27 % 26 is 1 and
    // shows it.
    numberView->leftButton->gameObject->SetActive(letter % 26 != 0);
    numberView->RightButtonSetter(CharacterAnimationHandler::instance->CheckLetterUnlockStatus(
        letter, true, ModuleHandler::WritingLevel() == 1));
}

void UIManager::ShowHomeView() {
    numberView->ShowView();
    carousal->gameObject->SetActive(true);
}

void UIManager::ButtonShake() {
    numberView->buttonAnimator->Play(Constants::playButtonAnimation);
}

void UIManager::OnBeltColorChange() {
    StartRoutine(ShowPopUpFor6Sec());
}

Routine UIManager::ShowPopUpFor6Sec() {
    popupViewWriting->gameObject->SetActive(true);
    co_await Wait(popUpSeconds);
    popupViewWriting->gameObject->SetActive(false);
}

void UIManager::WholeScreenButtonsSetter(bool status) {
    numberView->WholeScreenButtonsSetter(status);
}

Image* UIManager::InputScreen() {
    return numberView->InputScreen;
}

void UIManager::OnCharacterClick(int letter) {
    // This brings up the play view and hides the selection before the controller is asked for the
    // letter.
    numberView->OnCharacterClick();
    WritingObjectHandler::instance->ShowLetters(letter);
}
