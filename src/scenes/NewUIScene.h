#pragma once
#include <string>

class World;

// The main menu scene "NewUI": the intro, the avatar choice, the mode choice,
// the beginner and advanced level maps with their trains, pop-ups and belt
// displays, the belt award's big avatar, the sound button, and the sky with
// its rainbow and balloons behind everything. `leaderboardAddress` is what
// the command line gives as the leaderboard's address, if anything.
void BuildNewUIScene(World& world, const std::string& leaderboardAddress);
