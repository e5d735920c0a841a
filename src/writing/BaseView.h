#pragma once
#include "engine/core/Component.h"

// A screen of the writing scene: showing it activates its own object,
// hiding it deactivates it.
class BaseView : public Component {
  public:
    virtual void ShowView();
    virtual void HideView();
};
