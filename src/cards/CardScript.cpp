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

namespace {

struct Hsv {
    float h = 0, s = 0, v = 0; // hue in turns, saturation and value from 0 to 1
};

Hsv ToHsv(Color c) {
    const float high = std::max({c.r, c.g, c.b});
    const float low = std::min({c.r, c.g, c.b});
    const float range = high - low;
    Hsv out{0, high > 0 ? range / high : 0, high};
    if (range <= 0) return out;
    if (high == c.r)
        out.h = (c.g - c.b) / range;
    else if (high == c.g)
        out.h = 2 + (c.b - c.r) / range;
    else
        out.h = 4 + (c.r - c.g) / range;
    out.h /= 6;
    if (out.h < 0) out.h += 1;
    return out;
}

// An opaque colour; a value above 1 gives components above 1 (brighter than
// the picture, which drawing clamps).
Color FromHsv(Hsv c) {
    const float sector = c.h * 6;
    const int i = static_cast<int>(std::floor(sector)) % 6;
    const float f = sector - std::floor(sector);
    const float p = c.v * (1 - c.s), q = c.v * (1 - c.s * f), t = c.v * (1 - c.s * (1 - f));
    switch (i) {
    case 0:
        return {c.v, t, p};
    case 1:
        return {q, c.v, p};
    case 2:
        return {p, c.v, t};
    case 3:
        return {p, q, c.v};
    case 4:
        return {t, p, c.v};
    default:
        return {c.v, p, q};
    }
}

} // namespace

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
Routine CardScript::Brightness(float duration) {
    const float rate = 1 / duration;
    const Color remembered = cardImage->color;
    const Hsv hsv = ToHsv(remembered);
    float i = 0;
    while (i < 1) {
        i += Time::deltaTime * rate;
        const float value = 1 - 0.5f * static_cast<float>(std::sin(10 * Time::time));
        cardImage->color = FromHsv({hsv.h, hsv.s, value});
        co_await NextFrame();
    }
    cardImage->color = remembered;
}

// The card turns about its upright axis: up to edge-on in the first half,
// showing the side it leaves, and back to flat in the second half, showing
// the side it turns to. A turn shorter than 0.3 s shows its new side from
// its second frame on. It ends flat.
Routine CardScript::Turn(float duration, bool faceUp) {
    ShowSide(!faceUp);
    const float rate = 1 / duration;
    float i = 0;
    while (i < 1) {
        float angle = 180 * i;
        if (i >= 0.5f) {
            angle = 180 * (1 - i);
            ShowSide(faceUp);
        }
        transform().localEulerAngles = {0, angle, 0};
        i += Time::deltaTime * rate;
        co_await NextFrame();
        if (duration < 0.3f) ShowSide(faceUp);
        transform().localEulerAngles = {0, 0, 0};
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
    if (gameType != GameModule::MATCHING) return;
    cardHandler->OnCardSeleccted(this);
    GenrateString(Position() + Vector3(0, 0, 1));
}

void CardScript::OnDrag(PointerEventData& data) {
    if (gameType != GameModule::MATCHING) return;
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
