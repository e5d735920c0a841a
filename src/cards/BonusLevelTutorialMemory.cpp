/*
 * Runs the hint as a small state machine that Update steps once a frame. Its state is the two
 * routine handles and the pair's two positions: equal positions mean that no hint has started,
 * different positions with both handles empty mean that the hand is gliding, and a set handle
 * means that a routine is in charge of the hand. The routines empty their handles before they end,
 * which gives control back to Update for the next glide. The idle count stays above its limit
 * throughout a hint, until StopHint sets it back.
 */
#include "cards/BonusLevelTutorialMemory.h"

#include "cards/CardScript.h"
#include "cards/ElementPosition.h"
#include "cards/MatchingBonusRoundManager.h"
#include "core/InputManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "presentation/SoundManager.h"

namespace {
constexpr float pressScale = 0.75f;
constexpr float pressTurn = 1;    // seconds a pressed card takes to turn up
constexpr float hideTurn = 0.75f; // seconds both cards take to turn down
constexpr double beforePress = 0.2, afterPress = 0.2;
constexpr double childsWindow = 3, afterRepeat = 2;
} // namespace

// The idle count goes on from where it stood; the game's prompt is heard
// the first time.
void BonusLevelTutorialMemory::OnEnable() {
    // With the default of 10 s, a count that stood at 9 s leaves 1 s until the hint.
    timeTill = firstTime;
    firstPosition = lastPosition = {};
    if (!prompted) SoundManager::Instance->MakeSound(SoundTypeList::TutorialMemory);
    prompted = true;
}

// A routine of a switched-off hint would go on pressing cards during play.
void BonusLevelTutorialMemory::OnDisable() {
    StopAllRoutines();
    tapHandle = demonstrationHandle = {};
    hand->gameObject->SetActive(false);
    tutorialActive = false;
}

void BonusLevelTutorialMemory::Update() {
    const bool pressed = InputManager::instance->Pressed();
    timeCounter += Time::deltaTime;
    // A finger held down during the glide pauses it, and the hand later goes on from the same
    // spot.
    if (!tapHandle && !demonstrationHandle && timeCounter > timeTill && !pressed) {
        if (firstPosition == lastPosition)
            StartHint();
        else
            Glide();
    }
    if (pressed && !tutorialActive) StopHint();
}

void BonusLevelTutorialMemory::StartHint() {
    // With no pair found the positions stay equal and the count stays over its limit, so Update
    // tries again on the next frame.
    if (!GetPairPosition()) return;
    hand->gameObject->SetActive(true);
    PlaceHand(firstPosition);
    MatchingBonusRoundManager::instance->DisableInput();
    SoundManager::Instance->MakeSound(SoundTypeList::TutorialMemory);
    tutorialActive = true;
    tapHandle = StartRoutine(ScaleChange(pressScale, true));
}

void BonusLevelTutorialMemory::StopHint() {
    timeCounter = 0;
    hand->gameObject->SetActive(false);
    StopAllRoutines();
    tapHandle = demonstrationHandle = {};
    firstPosition = lastPosition = {};
    timeTill = whilePlaying;
}

// At 4 units a second, a frame of 0.02 s moves the hand 0.08 units. Arrival is tested by exact
// equality, so MoveTowards has to end on the target and not step past it.
void BonusLevelTutorialMemory::Glide() {
    PlaceHand(Vector3::MoveTowards(handPosition, lastPosition, HandSpeed * Time::deltaTime));
    if (handPosition == lastPosition)
        demonstrationHandle = StartRoutine(Demonstrate(firstPosition));
}

// The hand shows only while it presses.
Routine BonusLevelTutorialMemory::ScaleChange(float scale, bool onFirstCard) {
    co_await Wait(beforePress);
    hand->color = whiteColor;
    hand->transform().localScale = {scale, scale, scale};
    (onFirstCard ? firstCard : lastCard)->ShowCard(pressTurn);
    co_await Wait(waitForOneSec);
    hand->transform().localScale = {1, 1, 1};
    // Emptied ahead of the last wait, so after the opening press Update can glide during those 0.2
    // s. Within Demonstrate the other handle still holds Update back.
    tapHandle = {};
    hand->color = transparentColor;
    co_await Wait(afterPress);
}

// Counted from the hand's arrival, the press takes 0.2 + 1 + 0.2 = 1.4 s, the cards start to turn
// down at 2.4 s and input opens at 3.4 s, when their 0.75 s turn is over.
Routine BonusLevelTutorialMemory::Demonstrate(Vector3 firstCardPosition) {
    co_await ScaleChange(pressScale, false);
    co_await Wait(waitForOneSec);
    firstCard->HideCard(hideTurn);
    lastCard->HideCard(hideTurn);
    co_await Wait(waitForOneSec);
    MatchingBonusRoundManager& controller = *MatchingBonusRoundManager::instance;
    controller.EnableInput();
    // From here Update lets a touch call StopHint, which also stops this routine in the middle of
    // its wait.
    tutorialActive = false;
    co_await Wait(childsWindow);
    controller.DisableInput();
    tutorialActive = true;
    PlaceHand(firstCardPosition);
    co_await ScaleChange(pressScale, true);
    demonstrationHandle = {};
    co_await Wait(afterRepeat);
}

// The first pair in card-place order: an active card and the first later
// place with the same letter on the other side.
bool BonusLevelTutorialMemory::GetPairPosition() {
    for (size_t i = 0; i < cards.size(); ++i) {
        if (!cards[i]->gameObject->ActiveSelf()) continue;
        for (size_t j = i + 1; j < cards.size(); ++j)
            if (cards[j]->cardName == cards[i]->cardName &&
                cards[j]->cardSide != cards[i]->cardSide) {
                // The twin's own active state is not tested: CardSetHandler takes both cards of a
                // right pair off the table together.
                firstCard = cards[i];
                lastCard = cards[j];
                firstPosition = firstCard->Position();
                lastPosition = lastCard->Position();
                return true;
            }
    }
    return false;
}

void BonusLevelTutorialMemory::PlaceHand(Vector3 position) {
    handPosition = position;
    ElementPosition::Set(*hand->gameObject, position);
}
