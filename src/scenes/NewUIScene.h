#pragma once
class World;

// The main menu scene "NewUI": the intro, the avatar choice, the mode choice,
// the beginner and advanced level maps with their trains, pop-ups and belt
// displays, the belt award's big avatar, the sound button, and the sky with
// its rainbow and balloons behind everything.
void BuildNewUIScene(World& world);
