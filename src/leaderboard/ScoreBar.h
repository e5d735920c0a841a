#pragma once
#include <string>

#include "engine/core/Component.h"

class Text;

// One row of the leaderboard: the player's name and score.
class ScoreBar : public Component {
  public:
    Text* userName = nullptr;
    Text* score = nullptr;
    std::string userNameString; // the row's user id
    std::string scoreValue;     // the row's score, as the service wrote it

    // Shows "Guest-" and the user id, and the score as it stands.
    void SetValues();
};
