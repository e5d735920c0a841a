#pragma once
#include "engine/core/Component.h"

// Returns from a game scene to the main menu.
class BackButton : public Component {
  public:
    void OnBackButtonClick();
};
