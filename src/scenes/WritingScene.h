#pragma once
class World;

// The writing scene "Writing": the letter carousel to choose a letter, then
// the letter large on a board with the points of its first stroke, to be
// traced with a finger stroke by stroke; the tutorial hand, the avatar, the
// halo and the next button.
void BuildWritingScene(World& world);
