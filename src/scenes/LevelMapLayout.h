#pragma once
#include <string>

#include "menu/UIMainUIManager.h"

class DataField;
class GameObject;
class Image;
class World;

// One level map of the main menu, under the canvas: the train of eight level
// buttons on its track in a horizontal scroll view, the back button, the
// button to the belt display, the map's pop-up and the blocker shown while
// the train moves; and, beside it, its belt display panel. Names start with
// `prefix` ("beginner" or "advanced") where the two maps would clash; the
// advanced map greys its locked levels. `screen` is the full-screen input
// blocker shared by the level router and the pop-up. `tuning` holds the
// menu's pulses and delays (data/menu.json). Both start hidden.
LevelMapSet BuildLevelMap(World& world, GameObject* canvas, const std::string& prefix,
                          bool advanced, Image* screen, const DataField& tuning);
