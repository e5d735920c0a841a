#pragma once
class World;

// The reading scene "Reading": the letter carousel to choose a letter, then
// copies of it falling from the clouds among other pictures, to be cut with
// a finger; the hand demonstration, the avatar, the halo and the next button.
void BuildReadingScene(World& world);
