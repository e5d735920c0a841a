#pragma once
#include <string>

#include "core/Enumerations.h"

// The player record: one shared record for the whole run. The main menu fills
// it from the store when it starts and writes it back when it closes; the
// game scenes update it in between.
class GameSubscriptionStatus {
  public:
    // The record every scene holds.
    static GameSubscriptionStatus& Shared();

    std::string userId;
    std::string userName;
    Gender gender = Gender::NONE;
    bool gamePlaying = false;
    int readingCapitalAlphabetIndex = 0;
    int readingSmallAlphabetIndex = 0;
    int writingCapitalAlphabetIndex = 0;
    int writingSmallAlphabetIndex = 0;
    int LevelList = 0;
    int beltLevelIndex = 0;

    void GameStarted() { gamePlaying = true; }
    bool GamePlaying() const { return gamePlaying; }

    // Back to the record of a new run (program start and tests).
    static void Reset() { Shared() = GameSubscriptionStatus(); }
};
