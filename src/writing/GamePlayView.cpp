/*
 * Keeps the backdrop and the halo in step with the view and animates the halo. Enabling or
 * disabling the view switches landscapeScreen with it and hides the halo, so a halo never carries
 * over to the next showing. Halo rescales haloEffect once a frame and ends by playing one state on
 * both animators, which SetIntoIdealState later puts to rest.
 */
#include "writing/GamePlayView.h"

#include "core/Constants.h"
#include "core/EventManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "presentation/SoundManager.h"
#include "writing/UIManager.h"

namespace {
constexpr float haloFullScale = 5;
} // namespace

void GamePlayView::OnEnable() {
    landscapeScreen->SetActive(true);
    haloEffect->SetActive(false);
}

void GamePlayView::OnDisable() {
    landscapeScreen->SetActive(false);
    haloEffect->SetActive(false);
}

void GamePlayView::HaloEffectHandler(float effectTime, bool show) {
    haloEffect->SetActive(true);
    StartRoutine(show ? Halo(effectTime, 0, haloFullScale) : Halo(effectTime, haloFullScale, 0));
}

Routine GamePlayView::Halo(float effectTime, float from, float to) {
    // effectTime must be above zero. With 2 the rate is 0.5, so t reaches 1 after two seconds of
    // frame time.
    const float rate = 1 / effectTime;
    float t = 0;
    while (true) {
        t += Time::deltaTime * rate;
        const float s = Mathf::Lerp(from, to, t);
        haloEffect->transform.localScale = {s, s, s};
        // Tested after scaling, so the last size is applied before the animators start.
        if (t >= 1) {
            haloAnimator->Play(Constants::haloLetterAnimation);
            backgroundAnimator->Play(Constants::haloLetterAnimation);
            co_return;
        }
        co_await NextFrame();
    }
}

void GamePlayView::NextButtonStatusChange(bool status) {
    nextCharacterButton->SetActive(status);
}

void GamePlayView::SetIntoIdealState() {
    haloAnimator->Play(Constants::haloLetterIdealState);
    backgroundAnimator->Play(Constants::haloLetterIdealState);
}

void GamePlayView::OnHomeClick() {
    SoundManager::Instance->StopParticle();
    UIManager::instance->ShowHomeView();
    HidePanel();
    HideView();
}

void GamePlayView::HidePanel() {
    landscapeScreen->SetActive(false);
}

void GamePlayView::OnEraseClick() {
    EventManager::CalledOnEraseButtonClicked();
}

void GamePlayView::OnBackClick() {
    Log::Info("Back pressed on the writing play view");
}
