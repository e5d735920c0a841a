#pragma once
#include <string>
#include <vector>

#include "cards/CardColorSet.h"
#include "core/Enumerations.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class CardScript;
class RandomLetterGenerator;

// The dealer of a card game: takes the next set from the letter generator,
// writes its letters and colours into the card places (the first half side
// 1, the second half side 2), chooses the letter case from the module the
// menu selected (and points the train at this level), and shows the cards
// with input blocked until they have come in.
//
// Each deal also names every card's letter object "Twin<k>", where Card<k>
// is the place of its twin, so that scripts and tests can find the pairs.
class CardAssigningScript : public Component {
  public:
    GameModule gameType = GameModule::MATCHING;
    std::vector<CardScript*> cards; // 2n places
    std::vector<std::string> capitalLettterStrings;
    std::vector<std::string> smallLettterStrings;
    RandomLetterGenerator* letterGenerator = nullptr;
    std::vector<CardColorSet> arrayOfCardLetterindex; // the set shown
    std::vector<std::string> currentStringArray;
    int arrayPart = 0; // the next set to deal

    static constexpr float showTime = 1.5f;  // seconds the cards take to come in (or turn)
    static constexpr double faceUpUntil = 3; // memory: seconds from the deal to turning down
    // Seconds from the last show step (the deal; in memory the turning down)
    // until input opens.
    static constexpr double inputDelay = 2;

    void SetCardFirstSet() { NextSet(); }
    void NextSet();

  private:
    void SetCurrentStringArray();
    void SetCards();
    void NameTwins();
    void ShowAllCards();
    Routine ShowRoutine();
    void DisableInput();
    void EnableInput();
};
