/*
 * Deals one set of cards per NextSet call and plays its entrance. The order of the steps matters:
 * the generator's records and the letter table must both be in place before SetCards combines
 * them, and the cards must carry their new letters before they are shown. The entrance runs on as
 * a routine after NextSet has returned.
 */
#include "cards/CardAssigningScript.h"

#include "cards/CardScript.h"
#include "cards/MatchingBonusRoundManager.h"
#include "cards/RandomLetterGenerator.h"
#include "core/ModuleHandler.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

void CardAssigningScript::NextSet() {
    arrayOfCardLetterindex = letterGenerator->GetRandomArray(arrayPart);
    ++arrayPart;
    SetCurrentStringArray();
    SetCards();
}

// The matching level is tested before the memory level, and the last branch also takes the case
// where neither level is 1 or 2.
void CardAssigningScript::SetCurrentStringArray() {
    if (ModuleHandler::BonusRoundMatchMakingLevel() == 1) {
        currentStringArray = smallLettterStrings;
        ModuleHandler::TrainIndex(static_cast<int>(LevelsList::SmallMatching));
    } else if (ModuleHandler::BonusRoundMemoryLevel() == 1) {
        currentStringArray = smallLettterStrings;
        ModuleHandler::TrainIndex(static_cast<int>(LevelsList::SmallMemory));
    } else if (ModuleHandler::BonusRoundMatchMakingLevel() == 2) {
        currentStringArray = capitalLettterStrings;
        ModuleHandler::TrainIndex(static_cast<int>(LevelsList::CapitalMatching));
    } else {
        currentStringArray = capitalLettterStrings;
        ModuleHandler::TrainIndex(static_cast<int>(LevelsList::CapitalMemory));
    }
}

void CardAssigningScript::SetCards() {
    // With 8 places half is 4, so places 0 to 3 are side 1 and 4 to 7 side 2. The set needs a
    // record for each place, and each record's number must be a valid index into
    // currentStringArray.
    const size_t half = cards.size() / 2;
    for (size_t i = 0; i < cards.size(); ++i) {
        const CardColorSet& record = arrayOfCardLetterindex[i];
        CardScript& card = *cards[i];
        card.cardName = currentStringArray[record.number];
        card.cardSide = i < half ? CardSide::SIDE_1 : CardSide::SIDE_2;
        card.letterColor = record.cardColor;
        card.letterIndex = record.number;
        // Copies the name and colour into the card's text, so it has to follow the assignments
        // above.
        card.SetNameAndSide();
    }
    // Waits until the loop is done, because before that the later places still hold the letters of
    // the previous deal.
    NameTwins();
    ShowAllCards();
}

void CardAssigningScript::NameTwins() {
    for (size_t i = 0; i < cards.size(); ++i)
        for (size_t k = 0; k < cards.size(); ++k)
            if (k != i && cards[k]->cardName == cards[i]->cardName)
                cards[i]->cardText->gameObject->name = "Twin" + std::to_string(k);
}

void CardAssigningScript::ShowAllCards() {
    StartRoutine(ShowRoutine());
}

Routine CardAssigningScript::ShowRoutine() {
    DisableInput();
    for (CardScript* card : cards)
        card->ShowCard(showTime);
    if (gameType == GameModule::MEMORY) {
        co_await Wait(faceUpUntil);
        for (CardScript* card : cards)
            card->HideCard(showTime);
    }
    // Matching opens input 2 s after the deal, half a second after the cards have grown in. Memory
    // opens it at 3 + 2 = 5 s, half a second after they have turned down.
    co_await Wait(inputDelay);
    EnableInput();
}

void CardAssigningScript::DisableInput() {
    MatchingBonusRoundManager::instance->DisableInput();
}

void CardAssigningScript::EnableInput() {
    MatchingBonusRoundManager::instance->EnableInput();
}
