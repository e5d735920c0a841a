#include "menu/UIMainPopUpPanel.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void UIMainPopUpPanel::OnEnable() {
    if (nextButton) nextButton->gameObject->SetActive(false);
}

void UIMainPopUpPanel::ShowPopup() {
    popUpTitle->text = "Complete Previous";
    popUpText->text = completionScreenText;
    StartRoutine(PopUpScale(0, 1, popUpTime));
}

void UIMainPopUpPanel::HidePopUP() {
    StartRoutine(PopUpScale(1, 0, 0.75f));
}

Routine UIMainPopUpPanel::PopUpScale(float start, float end, float time) {
    screenInput->raycastTarget = true;
    darkImage->SetEnabled(true);
    float i = 0;
    while (true) {
        i += time > 0 ? Time::deltaTime / time : 1;
        const float s = Mathf::LerpUnclamped(start, end, i < 1 ? i : 1);
        popUpImage->transform().localScale = {s, s, s};
        if (i >= 1) break;
        co_await NextFrame();
    }
    if (end == 0) darkImage->SetEnabled(false);
    screenInput->raycastTarget = false;
}
