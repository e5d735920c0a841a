#pragma once
class World;

// The main menu scene "NewUI": mode choice, the two level maps with their
// level buttons, pop-ups and input blocker.
void BuildNewUIScene(World& world);
