#pragma once

class ChildChoice;
class GameObject;
class World;

// The parents' way in and their corner, on the main menu's canvas: the gear
// "parentButton" below the sound button, the question it asks
// ("parentQuestion") and the corner itself ("parentCorner"). The question
// and the corner are laid over everything else on the canvas, so call this
// after the rest of the menu is built. Returns the faces the children choose
// from at the start ("childChoicePanel"), for the menu to show.
ChildChoice* BuildParentCorner(World& world, GameObject* canvas);
