/*
 * Passes the carousel's requests on to the selection screen and shows the level pop-up. After a
 * turn it sets the two arrow buttons from the letter in front, asking the avatar handler whether
 * that letter is unlocked.
 */
#include "reading/UIManger.h"

#include "core/Constants.h"
#include "core/ModuleHandler.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "presentation/CarousalAnimation.h"
#include "presentation/CharacterAnimationHandler.h"
#include "reading/ReadingView.h"
#include "writing/PopUpPanelView.h"

void UIManger::OnCharacterClick(int index) {
    readingView->OnCharacterButtonClick(index);
}

void UIManger::CarousalButtonHandler() {
    const int letter = static_cast<int>(carousal->AlphabetIndex());
    // The remainder lets the index run past Z: 0 and 26 both hide the left button, 27 shows it.
    readingView->leftButton->gameObject->SetActive(letter % 26 != 0);
    readingView->RightButtonSetter(CharacterAnimationHandler::instance->CheckLetterUnlockStatus(
        letter, false, ModuleHandler::ReadingLevel() == 1));
}

void UIManger::WholeScreenButtonsSetter(bool status) {
    readingView->WholeScreenButtonsSetter(status);
}

Image* UIManger::InputScreen() {
    return readingView->InputScreen;
}

void UIManger::ButtonShake() {
    readingView->ButtonnAnimator->Play(Constants::playButtonAnimation);
}

void UIManger::OnBeltColorChange() {
    StartRoutine(ShowPopUpFor6Sec());
}

void UIManger::PopUpPanelShow(bool /*passed*/) {
    // Opens the pop-up without the timer of ShowPopUpFor6Sec, whatever the argument says.
    levelPopUp->gameObject->SetActive(true);
}

Routine UIManger::ShowPopUpFor6Sec() {
    levelPopUp->gameObject->SetActive(true);
    co_await Wait(6);
    levelPopUp->gameObject->SetActive(false);
}
