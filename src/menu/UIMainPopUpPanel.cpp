/*
 * Scales the pop-up in and out, fills it with a title, text, picture and voice, and runs the belt
 * award's next button. Messages go through Open, which marks the panel as showing and starts the
 * growing routine; HidePopUP reverses this and sends the train back. The award takes another path:
 * OnCompartmentCompleted dims the map, a timed routine brings the next button, and NextButtonClick
 * releases the menu's waiting train.
 */
#include "menu/UIMainPopUpPanel.h"

#include "core/UIDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/UIMainUIManager.h"
#include "presentation/ButtonAnimation.h"
#include "presentation/CharacterAnimationHandler.h"
#include "presentation/SoundManager.h"

namespace {
constexpr double nextButtonDelay = 9.2;
constexpr double allLevelsDelay = 1.5;
constexpr float closeTime = 0.75f;
constexpr float allLevelsOpenTime = 1;
} // namespace

void UIMainPopUpPanel::OnEnable() {
    nextButton->gameObject->SetActive(false);
}

void UIMainPopUpPanel::Start() {
    homeButtonAnimation = homeButton->gameObject->GetComponent<ButtonAnimation>();
}

void UIMainPopUpPanel::ShowPopup() {
    Open("Complete Previous", completionScreenText, popUpTime, lockedPicture,
         SoundTypeList::LockedLevel);
}

void UIMainPopUpPanel::Open(const std::string& title, const std::string& message, float time,
                            GameObject* picture, SoundTypeList voice) {
    popUpTitle->text = title;
    popUpText->text = message;
    for (GameObject* each : {lockedPicture, trophyPicture})
        if (each) each->SetActive(each == picture);
    // Null until Start has run, or when the home button carries no ButtonAnimation.
    if (homeButtonAnimation) homeButtonAnimation->SetEnabled(true);
    showing = true;
    if (SoundManager::Instance) SoundManager::Instance->MakeSound(voice);
    StartRoutine(PopUpScale(0, 1, time));
}

void UIMainPopUpPanel::HidePopUP() {
    // Cleared before the slide starts, because EndTrainMovement asks Showing() and speaks its
    // prompt only when no message is open.
    showing = false;
    StartRoutine(PopUpScale(1, 0, closeTime));
    UIMainUIManager::instance->OnGetToTheCurrentLevel();
}

// Adds each frame's share of `time`, which must be above 0: with 0.5 s, a frame of 0.02 s adds
// 0.04. The test for the end comes after the scale is written, so the last step is drawn too. The
// dimming goes only when shrinking to 0.
Routine UIMainPopUpPanel::PopUpScale(float start, float end, float time) {
    screenInput->raycastTarget = true;
    darkImage->SetEnabled(true);
    float i = 0;
    while (true) {
        i += Time::deltaTime / time;
        const float scale = Mathf::Lerp(start, end, i);
        popUpImage->transform().localScale = {scale, scale, scale};
        if (i >= 1) break;
        co_await NextFrame();
    }
    if (end == 0) darkImage->SetEnabled(false);
    screenInput->raycastTarget = false;
}

void UIMainPopUpPanel::TrainBoxsetter(int index, bool status) {
    // A modulo that is never negative, so that no index reaches past the markers.
    const int count = static_cast<int>(trainBoxFlashAnimation.size());
    // With 7 markers, index -1 gives -1, then 6, and lights the last one; index 8 lights marker 1.
    // The list must not be empty, since count divides.
    trainBoxFlashAnimation[(index % count + count) % count]->gameObject->SetActive(status);
}

void UIMainPopUpPanel::StopAllFlashAnimation() {
    for (ButtonAnimation* marker : trainBoxFlashAnimation)
        marker->gameObject->SetActive(false);
}

void UIMainPopUpPanel::OnCompartmentCompleted(std::shared_ptr<Material> characterMaterial,
                                              std::shared_ptr<Texture> textureImage,
                                              const std::string& beltName,
                                              std::shared_ptr<AudioClip> audio) {
    CharacterAnimationHandler::instance->OnBeltLevelChange(
        std::move(characterMaterial), std::move(textureImage), beltName, std::move(audio));
    darkImage->SetEnabled(true);
    nextButton->gameObject->SetActive(false);
    StartRoutine(ShowNextButtonLater());
}

Routine UIMainPopUpPanel::ShowNextButtonLater() {
    co_await Wait(nextButtonDelay);
    nextButton->gameObject->SetActive(true);
}

void UIMainPopUpPanel::NextButtonClick() {
    // Ends the wait loop in TrainArrival, so the train can roll in.
    UIMainUIManager::instance->FadeOutCharacterAnimation();
    CharacterAnimationHandler::instance->FadeOutCharacterAnimation();
    nextButton->gameObject->SetActive(false);
    if (UIDataManager::Instance->GetIntValue(UIDataManager::LevelList, 0) > 7)
        StartRoutine(AllLevelsPassed());
    else
        darkImage->SetEnabled(false);
}

// The dimming stays until the pop-up is closed.
Routine UIMainPopUpPanel::AllLevelsPassed() {
    // The train needs 1 s after the release plus a 2 s pause before it rolls, so this message is
    // already open by then, and its voice is not cut off by the prompt at the train's stop.
    co_await Wait(allLevelsDelay);
    Open("Congratulations", "You have passed All The Levels", allLevelsOpenTime, trophyPicture,
         SoundTypeList::Trophy);
}
