#pragma once
#include <memory>
#include <vector>

#include "cards/CardColorSet.h"
#include "engine/core/Component.h"

class BeltHandler;

// Decides, once per visit to a card game, the order in which the letters of
// a level are dealt, cuts it into sets of n pairs, fills the last set up with
// letters of earlier sets when the letter count is not a multiple of n, and
// gives each pair its two colours: the belt colour and the medal colour of
// one entry of the palette.
//
// The letter count and n must leave at most one filler per earlier set
// (with 26 letters: n of 3 to 7, 9 or 13); the palette must not be empty.
class RandomLetterGenerator : public Component {
  public:
    std::shared_ptr<const BeltHandler> colorList; // the palette
    std::vector<int> randomIndexList;             // the deal order
    int minimumListLength = 0;                    // letters to cover
    int noOfCardsOnEachSide = 0;                  // n
    int totalPart = 0;                            // sets in the level
    int lengthOfArray = 0;                        // totalPart * n
    int currentPart = 0;                          // the set dealt last

    // Builds the deal order for `minimumLength` letters in sets of
    // `noOfCardsOnOneSideOfASet` pairs.
    void CreateRandomIndexArray(int minimumLength, int noOfCardsOnOneSideOfASet);
    // Set `part` as 2n new records: the first half in deal order, the second
    // half the same letters shuffled, each in its partner's medal colour.
    std::vector<CardColorSet> GetRandomArray(int part);
    // Whether the set dealt last is the level's last set.
    bool IsWholeSetComplete() const { return currentPart >= totalPart - 1; }

  private:
    void FindLenghtForTheArrayList();
    void AddIndexRandomly();
    void AddRemainnigToCompleteList();
    static void RandomizeTheGiventColorSet(std::vector<CardColorSet>& secondSide);
};
