#pragma once
#include "engine/core/Component.h"

class GameObject;

// Takes the main menu from a level map back to the mode choice.
class BackButtonManager : public Component {
  public:
    GameObject* modePanelObject = nullptr;
    GameObject* levelSelectPanel = nullptr;
    GameObject* levelSelectPanelbeginner = nullptr;

    void BackButtonClick();
};
