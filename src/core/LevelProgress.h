#pragma once
#include "core/Enumerations.h"

class GameSubscriptionStatus;

// What completing a level does in advanced mode, the same in every game.
namespace LevelProgress {

// Completing level kind n opens level n + 1: the stored progress number and
// the player record's are raised past n (a higher one stays) and a belt is
// earned when they were; the train is sent to the box after n either way.
void Complete(LevelsList level, GameSubscriptionStatus& record);

} // namespace LevelProgress
