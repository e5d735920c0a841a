/*
 * Turns card choices into a judged pair and a timed reaction. The first choice is kept in
 * firstCard; the second goes to secondCard and straight into CheckBothCards, which scores the pair
 * and starts one of four routines, by verdict and game. Those routines block input, act between
 * waits, clear both pointers and open input again. The pointers gate new choices, while the two
 * routine handles make Reacting() true and so keep ResetBothCards from clearing a pair still in
 * use. A right pair ends in CheckIfTheSetIsFinished, which reports a cleared set to
 * MatchingBonusRoundManager.
 */
#include "cards/CardSetHandler.h"

#include "cards/CardScript.h"
#include "cards/MatchingBonusRoundManager.h"
#include "cards/StringScript.h"
#include "core/ScoreManager.h"
#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "presentation/AnimationControl.h"
#include "presentation/AnswerFeedback.h"
#include "presentation/SoundManager.h"
#include "presentation/Wobble.h"

void CardSetHandler::OnCardSeleccted(CardScript* card) {
    if (!firstCard && !secondCard) {
        ScoreManager& score = *ScoreManager::instance;
        // A clock that already counts is left alone, so the first card of a later pair does not
        // start it again.
        if (!score.countingScore) score.StartTimer();
        firstCard = card;
        SoundManager::Instance->MakeAlphabetSound(card->letterIndex);
        FirstCardSelected();
    } else if (firstCard && !secondCard) {
        // A drag dropped back on its own card arrives here as a second choice; without this test
        // it would be judged wrong, since its sides are equal.
        if (card == firstCard) return;
        secondCard = card;
        CheckBothCards();
        SoundManager::Instance->MakeAlphabetSound(card->letterIndex);
    }
}

void CardSetHandler::OnPointerUp() {
    StartRoutine(ResetBothCards());
}

void CardSetHandler::FirstCardSelected() {
    if (gameType != GameModule::MEMORY) return;
    // CardScript passes a pointer-up on only in the matching game, so here a lone first card stays
    // chosen and face up until a second one is picked.
    StartRoutine(TurnFirstCard());
    MatchingBonusRoundManager::instance->TutorialStatusChanger(false);
}

Routine CardSetHandler::TurnFirstCard() {
    // Without the block a second card could be chosen during the turn, and the EnableInput below
    // would then open input in the middle of that pair's reaction.
    DisableInput();
    firstCard->ShowCard(turnTime);
    co_await Wait(turnTime);
    EnableInput();
}

void CardSetHandler::CheckBothCards() {
    const bool right =
        firstCard->cardName == secondCard->cardName && firstCard->cardSide != secondCard->cardSide;
    AnswerFeedback* feedback = AnswerFeedback::instance;
    if (right) {
        ScoreManager::instance->OnCorrectAction();
        if (feedback) feedback->Right(secondCard->Position());
        CorrectCardSelected();
    } else {
        ScoreManager::instance->OnWrongAction();
        // Index 0 is noted as 'A' and 25 as 'Z'; an index outside that range still counts as a
        // wrong action but names no missed letter.
        if (firstCard->letterIndex >= 0 && firstCard->letterIndex < 26)
            ScoreManager::instance->MissedLetter(static_cast<char>('A' + firstCard->letterIndex));
        if (feedback) feedback->Wrong(secondCard->Position());
        for (CardScript* card : {firstCard, secondCard})
            if (auto* wobble = card->gameObject->GetComponent<Wobble>()) wobble->Play();
        // The twin of the first card is the letter still looked for; it is
        // said once the regret has been.
        if (feedback)
            feedback->RepeatLetter(firstCard->letterIndex,
                                   gameType == GameModule::MEMORY ? turnTime + 0.1f : 1.1f);
        WrongCardfSelected();
    }
}

// Reads both pointers without a null test, so the right-pair routines call it before they clear
// them.
void CardSetHandler::SparkleAway() const {
    if (AnswerFeedback* feedback = AnswerFeedback::instance)
        for (const CardScript* card : {firstCard, secondCard})
            feedback->Sparkle(card->Position());
}

void CardSetHandler::CorrectCardSelected() {
    if (gameType == GameModule::MEMORY) {
        // Keeping the handle is what marks the reaction as under way; it is emptied by the
        // routine's own last step.
        rightPairHandle = StartRoutine(MemoryRightPair());
        return;
    }
    lineRendarerScript->DisappeareTheString(true);
    // The handle is set within the drop event itself, so the ResetBothCards started by the same
    // release finds Reacting() true and leaves the pair to this routine.
    rightPairHandle = StartRoutine(RightPair());
}

void CardSetHandler::WrongCardfSelected() {
    if (gameType == GameModule::MEMORY) {
        wrongPairHandle = StartRoutine(MemoryWrongPair());
        return;
    }
    lineRendarerScript->DisappeareTheString(false);
    wrongPairHandle = StartRoutine(WrongPair());
}

Routine CardSetHandler::RightPair() {
    DisableInput();
    firstCard->HideCard(CardHideTime);
    secondCard->HideCard(CardHideTime);
    co_await Wait(CardHideTime);
    SoundManager& sound = *SoundManager::Instance;
    sound.MakeSound(SoundTypeList::GoodJob);
    SetAnimation(CharacterAnimationPosition::Clapping);
    sound.PlayClapAudio();
    SparkleAway();
    // Both cards must be inactive before CheckIfTheSetIsFinished, which takes any active card as a
    // sign that the set goes on.
    secondCard->gameObject->SetActive(false);
    firstCard->gameObject->SetActive(false);
    firstCard = secondCard = nullptr;
    CheckIfTheSetIsFinished();
    EnableInput();
    rightPairHandle = {};
}

// The cards stay; only the string goes back.
Routine CardSetHandler::WrongPair() {
    DisableInput();
    co_await Wait(waitForHalfSec);
    // The choice is dropped after 0.5 s, but input stays blocked until 1 s, when the regret is
    // heard.
    firstCard = secondCard = nullptr;
    // The regret at 1 s falls just before the 1.1 s delay that CheckBothCards gave RepeatLetter,
    // so the letter follows it.
    co_await Wait(waitForHalfSec);
    SoundManager::Instance->MakeSound(SoundTypeList::Disappointment);
    SetAnimation(CharacterAnimationPosition::Disappointment);
    EnableInput();
    wrongPairHandle = {};
}

Routine CardSetHandler::MemoryRightPair() {
    DisableInput();
    secondCard->ShowCard(turnTime);
    co_await Wait(turnTime);
    SoundManager& sound = *SoundManager::Instance;
    sound.MakeSound(SoundTypeList::GoodJob);
    SetAnimation(CharacterAnimationPosition::Clapping);
    co_await Wait(verdictTime);
    sound.PlayClapAudio();
    firstCard->HideCard(turnTime);
    secondCard->HideCard(turnTime);
    co_await Wait(turnTime);
    co_await Wait(settleTime);
    SparkleAway();
    secondCard->gameObject->SetActive(false);
    firstCard->gameObject->SetActive(false);
    // This comes before CheckIfTheSetIsFinished, which switches the hint off again after the last
    // pair; the other way round the hint would stay on over an empty table.
    MatchingBonusRoundManager::instance->TutorialStatusChanger(true);
    firstCard = secondCard = nullptr;
    CheckIfTheSetIsFinished();
    EnableInput();
    rightPairHandle = {};
}

Routine CardSetHandler::MemoryWrongPair() {
    DisableInput();
    secondCard->ShowCard(turnTime);
    co_await Wait(turnTime);
    // It sounds at 0.75 s, a tenth of a second ahead of the 0.85 s delay passed to RepeatLetter.
    SoundManager::Instance->MakeSound(SoundTypeList::Disappointment);
    SetAnimation(CharacterAnimationPosition::Disappointment);
    co_await Wait(verdictTime);
    firstCard->HideCard(turnTime);
    secondCard->HideCard(turnTime);
    co_await Wait(turnTime);
    co_await Wait(settleTime);
    firstCard = secondCard = nullptr;
    MatchingBonusRoundManager::instance->TutorialStatusChanger(true);
    EnableInput();
    wrongPairHandle = {};
}

// The pointer-up of the card where a drag began comes before the drop on
// another card; two frames let the drop's choice and verdict arrive first.
Routine CardSetHandler::ResetBothCards() {
    co_await NextFrame();
    co_await NextFrame();
    // A running reaction reads both pointers again after its waits and clears them itself, so
    // clearing them here would leave it with null cards.
    if (!Reacting()) firstCard = secondCard = nullptr;
}

void CardSetHandler::CheckIfTheSetIsFinished() {
    if (AnyCardActive()) return;
    SoundManager& sound = *SoundManager::Instance;
    if (sound.particle) sound.particle->Play();
    sound.MakeSound(SoundTypeList::Win);
    sound.PlayClapAudio();
    MatchingBonusRoundManager::instance->ASetComplete();
    // Comes after the activity test above, because in the matching game it makes every card active
    // again.
    OnSetFinished();
}

// Cleared pairs are known only by their inactive objects, with no separate count; an empty card
// list therefore reads as a finished set.
bool CardSetHandler::AnyCardActive() const {
    for (const CardScript* card : cards)
        if (card->gameObject->ActiveSelf()) return true;
    return false;
}

void CardSetHandler::OnSetFinished() {
    if (gameType == GameModule::MATCHING) ResetAllCards();
    MatchingBonusRoundManager::instance->TutorialStatusChanger(false);
}

// Matching cards wait invisible for the show routine to grow them; memory
// cards lie flat, face down.
void CardSetHandler::ResetAllCards() {
    for (CardScript* card : cards) {
        card->gameObject->SetActive(true);
        if (gameType == GameModule::MATCHING) {
            card->transform().localScale = {0, 0, 0};
            // A matching card's colour is altered while it shrinks away, so it is put back to
            // white before the next deal.
            card->ResetCardColor();
        } else {
            card->transform().localScale = {1, 1, 1};
            card->transform().localEulerAngles = {0, 0, 0};
            card->SetCardBack();
        }
    }
}

void CardSetHandler::EnableInput() {
    MatchingBonusRoundManager::instance->EnableInput();
}

void CardSetHandler::DisableInput() {
    MatchingBonusRoundManager::instance->DisableInput();
}

void CardSetHandler::SetAnimation(CharacterAnimationPosition animation) {
    if (gameType == GameModule::MEMORY)
        characterAnimation->ShowUIAnimation(animation);
    else
        characterAnimation->SetAnimation(animation);
}
