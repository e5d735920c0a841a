/*
 * Shows the halo and decides where the next button leads. Two flags choose among the button's
 * behaviours: characterDrawnBool makes a press only put the halo away, checkLevelChange makes it
 * fade out before advancing, and with neither set it advances at once. BeltColorChangeFunction
 * sets both and NextButtonStatusSet clears both. The letter index is raised before the view is
 * left, so BackToSelection already brings the following letter to the front.
 */
#include "reading/ReadingGamePlayView.h"

#include "core/Constants.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "menu/BackButton.h"
#include "presentation/CarousalAnimation.h"
#include "presentation/CharacterAnimationHandler.h"
#include "presentation/SoundManager.h"
#include "reading/ReadingView.h"
#include "reading/UIManger.h"

namespace {
constexpr int letterCount = 26;
constexpr double fadeSeconds = 1.2;
constexpr double autoClickSeconds = 4.5;
} // namespace

void ReadingGamePlayView::OnEnable() {
    HideHalo();
}

void ReadingGamePlayView::OnDisable() {
    HideHalo();
}

void ReadingGamePlayView::HideHalo() {
    haloEfffect->gameObject->SetActive(false);
}

void ReadingGamePlayView::ShowNextButton(bool shown) {
    nextButton->gameObject->SetActive(shown);
}

void ReadingGamePlayView::ShowTarget(std::shared_ptr<Sprite> letter) {
    // The card is optional; without one the letter is simply not shown.
    if (targetLetter) targetLetter->sprite = std::move(letter);
}

void ReadingGamePlayView::NextButtonStatusSet(bool status) {
    ShowNextButton(status);
    characterDrawnBool = false;
    checkLevelChange = false;
}

void ReadingGamePlayView::HaloEffectHandler(float effectTime, std::shared_ptr<Sprite> letterSprite,
                                            Color letterColor, bool show) {
    haloEfffect->gameObject->SetActive(true);
    // When shrinking, the halo keeps the letter and colour it already has, and those two arguments
    // are ignored.
    if (show) {
        haloLetter->sprite = std::move(letterSprite);
        haloLetter->color = letterColor;
    }
    StartRoutine(show ? Halo(effectTime, 0, 1) : Halo(effectTime, 1, 0));
}

Routine ReadingGamePlayView::Halo(float effectTime, float from, float to) {
    // effectTime must be above zero. At 2 s the rate is 0.5, so t reaches 1 after two seconds
    // whatever the frame rate.
    const float rate = 1 / effectTime;
    float t = 0;
    while (true) {
        t += Time::deltaTime * rate;
        const float s = Mathf::Lerp(from, to, t);
        haloEfffect->transform().localScale = {s, s, s};
        if (t >= 1) {
            animator->Play(Constants::haloLetterAnimation);
            co_return;
        }
        co_await NextFrame();
    }
}

void ReadingGamePlayView::OnNextButtonCLickes() {
    // Tested before checkLevelChange, so when both are armed the first press removes the halo and
    // the next one starts the fade.
    if (characterDrawnBool) {
        ShowNextButton(false);
        HideHalo();
        characterDrawnBool = false;
        return;
    }
    if (checkLevelChange) {
        ++alphabetIndex;
        if (alphabetIndex >= letterCount) {
            ShowNextButton(false);
            BackToMainMenu();
            return;
        }
        alphabetIndex %= letterCount;
        fadeOut = StartRoutine(FadeOut());
        checkLevelChange = false;
        return;
    }
    // A press during the fade is dropped; it would raise the index a second time and skip a
    // letter.
    if (IsRunning(fadeOut)) return;
    ++alphabetIndex;
    // After Y (24) the index becomes 25 and Z is offered; after Z it becomes 26 and the main menu
    // opens.
    if (alphabetIndex < letterCount) {
        BackToSelection();
    } else {
        ShowNextButton(false);
        BackToMainMenu();
    }
    ResetAvatar();
}

void ReadingGamePlayView::BackToSelection() {
    UIManger& hub = *UIManger::instance;
    hub.readingView->OnBackButtonClick(hub.readingView->gameObject);
    hub.carousal->SetLetterPop(alphabetIndex % letterCount);
}

// The finished letter's dance and any ceremony end; the avatar itself goes
// on standing by the carousel, as it did before the first letter.
void ReadingGamePlayView::ResetAvatar() {
    CharacterAnimationHandler& avatar = *CharacterAnimationHandler::instance;
    avatar.DisableCharacter();
    avatar.AnimationStateChanger(0, true);
}

void ReadingGamePlayView::BackToMainMenu() {
    UIManger::instance->readingView->gameObject->GetComponentInChildren<BackButton>(true)
        ->OnBackButtonClick();
}

void ReadingGamePlayView::BeltColorChangeFunction(int /*index*/) {
    characterDrawnBool = true;
    checkLevelChange = true;
}

Routine ReadingGamePlayView::FadeOut() {
    ShowNextButton(false);
    CharacterAnimationHandler::instance->FadeOutCharacterAnimation();
    co_await Wait(fadeSeconds);
    SoundManager::Instance->StopParticle();
    BackToSelection();
    ResetAvatar();
    fadeOut = {};
}

void ReadingGamePlayView::NextButtoAutoClick() {
    ShowNextButton(false);
    StartRoutine(AutoClick());
}

Routine ReadingGamePlayView::AutoClick() {
    ShowNextButton(false);
    co_await Wait(autoClickSeconds);
    // Takes the same path as a real press, so the flags as they stand after the wait decide what
    // happens.
    OnNextButtonCLickes();
}
