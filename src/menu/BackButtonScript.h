#pragma once
#include "engine/core/Component.h"

// The back control of the panel history: drops the most recent panel.
class BackButtonScript : public Component {
  public:
    void BackButtonClick();
};
