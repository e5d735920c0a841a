/*
 * Switches between the letter selection and the play view. A chosen letter is handed to the play
 * view and the level manager before the screens are swapped; the way back hides the play view, has
 * the manager drop the letter and shows the selection with its carousel again. The spoken prompt
 * is a routine started on each enable.
 */
#include "reading/ReadingView.h"

#include "core/checkMode.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "presentation/CarousalAnimation.h"
#include "presentation/SoundManager.h"
#include "reading/ReadingAlphabetLevelManager.h"
#include "reading/ReadingGamePlayView.h"
#include "reading/UIManger.h"

void ReadingView::OnEnable() {
    StartRoutine(PromptWhenFree());
}

// The carousel may greet the screen with the alphabet song, or say its
// letter at once; the prompt waits until it lowers its input blocker and
// comes a frame after the letter's name.
Routine ReadingView::PromptWhenFree() {
    co_await NextFrame();
    // The blocker counts as lowered either when it is inactive or when it lets touches through.
    co_await WaitUntil(
        [this] { return !InputScreen->IsActiveAndEnabled() || !InputScreen->raycastTarget; });
    SoundManager::Instance->MakeSound(SoundTypeList::SelectLetter);
}

void ReadingView::OnCharacterButtonClick(int characterIndex) {
    UIManger& hub = *UIManger::instance;
    levelIndex = characterIndex;
    hub.onPlayView->indexSetter(characterIndex);
    ReadingAlphabetLevelManager& manager = *ReadingAlphabetLevelManager::instance;
    // The manager learns the letter before its object is switched on below.
    manager.OnCharacterButtonClicked(levelIndex);
    gameObject->SetActive(false);
    hub.onPlayView->gameObject->SetActive(true);
    manager.gameObject->SetActive(true);
    // Ends a prompt that is still waiting, which would otherwise ask for a letter during play.
    StopAllRoutines();
}

void ReadingView::OnBackButtonClick(GameObject* nextPanel) {
    UIManger& hub = *UIManger::instance;
    SoundManager::Instance->StopParticle();
    hub.onPlayView->gameObject->SetActive(false);
    ReadingAlphabetLevelManager::instance->OnBackButtonClicked();
    nextPanel->SetActive(true);
    hub.carousal->gameObject->SetActive(true);
}

void ReadingView::RightButtonSetter(bool status) {
    if (checkMode::modeset == checkMode::advanced)
        rightButton->gameObject->SetActive(status);
    else if (checkMode::modeset == checkMode::beginner)
        rightButton->gameObject->SetActive(true);
}

void ReadingView::WholeScreenButtonsSetter(bool status) {
    // Only the opacity changes; the button objects stay active, unlike in RightButtonSetter.
    for (Image* button : {leftButton, rightButton, playWholeAlphabetButton})
        button->color.a = status ? 1.0f : 0.0f;
}
