#pragma once
#include <memory>
#include <string>
#include <vector>

#include "menu/Levels.h"

// The belts a belt display can show, in order. The card games also use it as
// their colour palette.
class BeltHandler {
  public:
    std::vector<Levels> levels;

    // Reads the display list file: {"levels": [{"beltColor": [r, g, b, a],
    // "MedalColor": [r, g, b, a], "beltOption": "OnlyBelt" | "WithMedal" |
    // "MedalAndTrophy"}, ...]}. Problems are logged as errors naming the file
    // and field; a bad colour is white and a bad option OnlyBelt.
    static std::shared_ptr<BeltHandler> Load(const std::string& relativePath);
};
