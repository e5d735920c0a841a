#pragma once
#include "engine/core/Component.h"

// A control that clears the whole store; the next menu start then resets as
// on a first run.
class PlayerPRef : public Component {
  public:
    void DeleteAllPrefs();
};
