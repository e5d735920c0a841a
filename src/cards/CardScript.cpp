#include "cards/CardScript.h"

#include <algorithm>
#include <cmath>

#include "cards/CardSetHandler.h"
#include "cards/ElementPosition.h"
#include "cards/StringScript.h"
#include "core/InputManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/SoundManager.h"

void CardScript::Awake() {
    cardImage = gameObject->GetComponent<Image>();
}

void CardScript::SetNameAndSide() {
    if (cardName.empty()) return;
    cardText->text = cardName;
    cardText->color = letterColor;
}

void CardScript::ShowCard(float animationTime) {
    if (gameType == GameModule::MATCHING) {
        StartRoutine(Scale(animationTime, showCardAnimation));
        return;
    }
    StopRoutine(turnHandle);
    turnHandle = StartRoutine(Turn(animationTime, true));
}

void CardScript::HideCard(float animationTime) {
    if (gameType == GameModule::MATCHING) {
        StartRoutine(Scale(animationTime, hideCardAnimation));
        StartRoutine(Brightness(animationTime));
        return;
    }
    StopRoutine(turnHandle);
    turnHandle = StartRoutine(Turn(animationTime, false));
}

void CardScript::SetCardBack() {
    ShowSide(false);
}

void CardScript::ShowSide(bool face) {
    cardImage->sprite = face ? frontSide : backSide;
    cardText->SetEnabled(face);
}

void CardScript::ResetCardColor() {
    if (gameType == GameModule::MATCHING) cardImage->color = Color(1, 1, 1, 1);
}

Vector3 CardScript::Position() const {
    return ElementPosition::Get(*gameObject);
}

// The curve is read past progress 1 on the last frame, as it stands.
Routine CardScript::Scale(float duration, AnimationCurve curve) {
    const float rate = 1 / duration;
    float i = 0;
    do {
        i += Time::deltaTime * rate;
        const float v = curve.Evaluate(i);
        transform().localScale = {v, v, 1};
        co_await NextFrame();
    } while (i < 1);
}

// Flickers between half and one and a half times the image's brightness,
// five times every pi seconds, then gives the image its colour back.
// The card flickers between its own colours and half their strength, five
// times every pi seconds, by its opacity: a card fading to grey would read
// as one that can no longer be used.
Routine CardScript::Brightness(float duration) {
    const float rate = 1 / duration;
    const Color remembered = cardImage->color;
    float i = 0;
    while (i < 1) {
        i += Time::deltaTime * rate;
        const float value = 1 - 0.5f * static_cast<float>(std::sin(10 * Time::time));
        cardImage->color =
            Color(remembered.r, remembered.g, remembered.b, remembered.a * std::min(1.0f, value));
        co_await NextFrame();
    }
    cardImage->color = remembered;
}

// The card turns about its upright axis: up to edge-on in the first half,
// showing the side it leaves, and back to flat in the second half, showing
// the side it turns to. A turn shorter than 0.3 s shows its new side from
// its second frame on. It ends flat.
Routine CardScript::Turn(float duration, bool faceUp) {
    if (SoundManager::Instance) SoundManager::Instance->PlayCue(SoundTypeList::CardTurn);
    ShowSide(!faceUp);
    const float rate = 1 / duration;
    float i = 0;
    while (i < 1) {
        float angle = 180 * i;
        if (i >= 0.5f) {
            angle = 180 * (1 - i);
            ShowSide(faceUp);
        }
        // Only the turn's own axis: a wobble may rock the card meanwhile.
        transform().localEulerAngles.x = 0;
        transform().localEulerAngles.y = angle;
        i += Time::deltaTime * rate;
        co_await NextFrame();
        if (duration < 0.3f) ShowSide(faceUp);
        transform().localEulerAngles.x = 0;
        transform().localEulerAngles.y = 0;
    }
}

void CardScript::GenrateString(Vector3 position) {
    line->GenerateString(position);
}

void CardScript::SecondPointOnLine(Vector3 position) {
    line->SecondPointOnLine(position);
}

void CardScript::EraseLine() {
    line->EraseLine();
}

// The drag events belong to the matching game; the memory game's cards are
// tapped.
void CardScript::OnPointerClick(PointerEventData&) {
    if (gameType == GameModule::MEMORY) cardHandler->OnCardSeleccted(this);
}

void CardScript::OnBeginDrag(PointerEventData&) {
    cardHandler->OnCardSeleccted(this);
    GenrateString(Position() + Vector3(0, 0, 1));
}

void CardScript::OnDrag(PointerEventData& data) {
    const Vector3 finger =
        InputManager::instance->GetWorldPosition({data.position.x, data.position.y, 0});
    SecondPointOnLine(finger - Vector3(0, 0, 1));
}

void CardScript::OnDrop(PointerEventData&) {
    if (gameType == GameModule::MATCHING) cardHandler->OnCardSeleccted(this);
}

void CardScript::OnPointerUp(PointerEventData&) {
    if (gameType != GameModule::MATCHING) return;
    line->DisappeareTheString(false);
    EraseLine();
    cardHandler->OnPointerUp();
}
