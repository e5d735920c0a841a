#include "cards/RandomLetterGenerator.h"

#include <cmath>
#include <utility>

#include "engine/core/Random.h"
#include "menu/BeltHandler.h"

void RandomLetterGenerator::CreateRandomIndexArray(int minimumLength,
                                                   int noOfCardsOnOneSideOfASet) {
    minimumListLength = minimumLength;
    noOfCardsOnEachSide = noOfCardsOnOneSideOfASet;
    FindLenghtForTheArrayList();
    AddIndexRandomly();
    AddRemainnigToCompleteList();
}

void RandomLetterGenerator::FindLenghtForTheArrayList() {
    totalPart =
        static_cast<int>(std::ceil(static_cast<double>(minimumListLength) / noOfCardsOnEachSide));
    lengthOfArray = totalPart * noOfCardsOnEachSide;
}

// Each position swaps with any position of the whole list, not only with
// the ones after it.
void RandomLetterGenerator::AddIndexRandomly() {
    randomIndexList.clear();
    for (int i = 0; i < minimumListLength; ++i)
        randomIndexList.push_back(i);
    const int count = static_cast<int>(randomIndexList.size());
    for (int i = 0; i < count; ++i)
        std::swap(randomIndexList[i], randomIndexList[Random::Range(0, count)]);
}

// The k-th filler repeats a random letter of the set k + 2 from the end: the
// sets lie inside the permutation and are disjoint, so the fillers differ
// from each other and from the last set's own letters.
void RandomLetterGenerator::AddRemainnigToCompleteList() {
    const int n = noOfCardsOnEachSide;
    for (int k = 0; static_cast<int>(randomIndexList.size()) < lengthOfArray; ++k) {
        const int set = totalPart - 2 - k;
        randomIndexList.push_back(randomIndexList[Random::Range(set * n, (set + 1) * n)]);
    }
}

std::vector<CardColorSet> RandomLetterGenerator::GetRandomArray(int part) {
    currentPart = part;
    const int n = noOfCardsOnEachSide;
    const int colours = static_cast<int>(colorList->levels.size());
    std::vector<CardColorSet> firstSide(n), secondSide(n);
    for (int i = 0; i < n; ++i) {
        const Levels& entry = colorList->levels[Random::Range(0, colours)];
        firstSide[i].number = secondSide[i].number = randomIndexList[part * n + i];
        firstSide[i].cardColor = entry.beltColor;
        secondSide[i].cardColor = entry.MedalColor;
    }
    RandomizeTheGiventColorSet(secondSide);
    firstSide.insert(firstSide.end(), secondSide.begin(), secondSide.end());
    return firstSide;
}

void RandomLetterGenerator::RandomizeTheGiventColorSet(std::vector<CardColorSet>& secondSide) {
    const int n = static_cast<int>(secondSide.size());
    for (int j = 0; j < n; ++j)
        std::swap(secondSide[j], secondSide[Random::Range(0, n)]);
}
