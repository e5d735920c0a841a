#pragma once
#include "core/Enumerations.h"
#include "engine/core/Math.h"

// One belt of the belt display list: its colour, its medal's colour and what
// is shown besides the belt.
struct Levels {
    Color beltColor;
    Color MedalColor;
    BeltOption beltOption = BeltOption::OnlyBelt;
};
