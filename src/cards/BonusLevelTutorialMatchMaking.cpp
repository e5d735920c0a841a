/*
 * Shows an idle player how to match cards: a hand glides from one card to its partner, drawing a
 * line behind it. Update waits for enough idle time, picks a pair and then moves the hand each
 * frame. Visible passes alternate with hidden ones that serve as pauses, and the game's input is
 * off only during the visible ones. Two equal end positions mean that no pair is chosen yet.
 */
#include "cards/BonusLevelTutorialMatchMaking.h"

#include "cards/CardScript.h"
#include "cards/ElementPosition.h"
#include "cards/MatchingBonusRoundManager.h"
#include "cards/StringScript.h"
#include "core/InputManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "presentation/SoundManager.h"

namespace {
const Vector3 towardCamera{0, 0, 1};
}

void BonusLevelTutorialMatchMaking::OnEnable() {
    timeTill = whilePlaying;
    firstPosition = lastPosition = {};
    SoundManager::Instance->MakeSound(SoundTypeList::TutorialMatch);
    // Starts the count part of the way, so the first hint comes after firstTime seconds instead of
    // whilePlaying. With 10 and 3, say, it starts at 7.
    timeCounter = whilePlaying - firstTime;
}

void BonusLevelTutorialMatchMaking::OnDisable() {
    hand->SetActive(false);
}

void BonusLevelTutorialMatchMaking::Update() {
    const bool pressed = InputManager::instance->Pressed();
    timeCounter += Time::deltaTime;
    // The counter is not reset when the hand appears, so this stays true frame after frame and the
    // demonstration repeats until a press.
    if (timeCounter > timeTill && !pressed) {
        if (firstPosition == lastPosition) {
            GetPairPosition();
            hand->SetActive(true);
            currentSpeed = HandSpeedVisible;
            MatchingBonusRoundManager::instance->DisableInput();
            tutorialActive = true;
            PlaceHand(firstPosition);
            if (HandVisible()) lineRendarer->GenerateString(firstPosition + towardCamera);
            timeTill = whilePlaying;
        } else {
            MoveHand();
        }
    }
    // A press does not cut a visible pass short; the hand finishes it first. If this step ends the
    // pass, the next test restarts the wait in the same frame.
    if (tutorialActive && pressed) MoveHand();
    if (pressed && !tutorialActive) {
        timeCounter = 0;
        hand->SetActive(false);
        firstPosition = lastPosition = {};
    }
}

void BonusLevelTutorialMatchMaking::MoveHand() {
    PlaceHand(Vector3::MoveTowards(HandPosition(), lastPosition, currentSpeed * Time::deltaTime));
    if (HandVisible()) lineRendarer->SecondPointOnLine(HandPosition() + towardCamera);
    // MoveTowards stops at its target instead of passing it, so the exact comparison does become
    // true.
    if (HandPosition() == lastPosition) {
        PlaceHand(firstPosition);
        // The toggle comes before the test below, so a new line is begun only when the coming pass
        // is a visible one.
        OnOnceHandSwiped();
        if (HandVisible()) lineRendarer->GenerateString(firstPosition + towardCamera);
    }
}

void BonusLevelTutorialMatchMaking::OnOnceHandSwiped() {
    hand->SetActive(!hand->ActiveSelf());
    MatchingBonusRoundManager& controller = *MatchingBonusRoundManager::instance;
    if (!HandVisible()) {
        lineRendarer->EraseLine();
        tutorialActive = false;
        // The hidden hand still travels the same way, and its speed sets the pause: 6 units at
        // speed 3 take 2 seconds.
        currentSpeed = HandSpeedInvisible;
        controller.EnableInput();
    } else {
        tutorialActive = true;
        currentSpeed = HandSpeedVisible;
        controller.DisableInput();
    }
}

// The first pair in card-place order: an active card and the first later
// place with the same letter on the other side.
void BonusLevelTutorialMatchMaking::GetPairPosition() {
    for (size_t j = 0; j < cards.size(); ++j) {
        if (!cards[j]->gameObject->ActiveSelf()) continue;
        for (size_t k = j + 1; k < cards.size(); ++k)
            if (cards[k]->cardName == cards[j]->cardName &&
                cards[k]->cardSide != cards[j]->cardSide) {
                firstPosition = cards[j]->Position();
                lastPosition = cards[k]->Position();
                return;
            }
    }
}

bool BonusLevelTutorialMatchMaking::HandVisible() const {
    return hand->ActiveSelf();
}

void BonusLevelTutorialMatchMaking::PlaceHand(Vector3 position) {
    handPosition = position;
    ElementPosition::Set(*hand, position);
}
