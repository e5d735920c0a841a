#pragma once

class GameObject;
class World;

// The parents' way in and their corner, on the main menu's canvas: the gear
// "parentButton" below the sound button, the question it asks
// ("parentQuestion") and the corner itself ("parentCorner"). The question
// and the corner are laid over everything else on the canvas, so call this
// after the rest of the menu is built.
void BuildParentCorner(World& world, GameObject* canvas);
