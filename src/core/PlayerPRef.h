#pragma once
#include "engine/Component.h"

// A control that clears the whole store; the next menu start then resets as
// on a first run.
class PlayerPRef : public Component {
  public:
    void DeleteAllPrefs();
};
