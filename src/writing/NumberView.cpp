#include "writing/NumberView.h"

#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "menu/ListMaintener.h"
#include "presentation/SoundManager.h"
#include "writing/GamePlayView.h"
#include "writing/HomeView.h"
#include "writing/UIManager.h"

void NumberView::OnEnable() {
    StartRoutine(Celebrate());
    StartRoutine(PromptWhenFree());
}

// The celebration alone, without the win clip that PlayParticle would add.
Routine NumberView::Celebrate() {
    co_await NextFrame();
    if (ParticleSystem* particle = SoundManager::Instance->particle) particle->Play();
    co_await Wait(1);
}

// The carousel may greet the screen with the alphabet song, or say its
// letter at once; the prompt waits until it lowers its input blocker and
// comes a frame after the letter's name.
Routine NumberView::PromptWhenFree() {
    co_await NextFrame();
    co_await WaitUntil(
        [this] { return !InputScreen->IsActiveAndEnabled() || !InputScreen->raycastTarget; });
    SoundManager::Instance->MakeSound(SoundTypeList::SelectLetter);
}

void NumberView::OnCharacterClick() {
    ListMaintener::instance->AddPanelToList(gameObject);
    UIManager::instance->gamePlayView->ShowView();
    HideView();
}

void NumberView::BackButtonClick() {
    HideView();
    UIManager::instance->homeView->ShowView();
}

void NumberView::RightButtonSetter(bool status) {
    rightButton->gameObject->SetActive(status);
}

void NumberView::WholeScreenButtonsSetter(bool status) {
    for (Image* button : {leftButton, rightButton, playWholeAlphabetButton})
        button->color.a = status ? 1.0f : 0.0f;
}
