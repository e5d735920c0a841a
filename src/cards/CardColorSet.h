#pragma once
#include "engine/core/Math.h"

// What the letter generator deals for one card: the letter and the colour
// it is written in.
struct CardColorSet {
    int number = 0; // letter index, 0 = A
    Color cardColor{1, 1, 1, 1};
};
