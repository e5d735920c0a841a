#pragma once
#include "engine/core/Component.h"

class GameObject;

// The writing scene's pop-up, shown for a while by UIManager::OnBeltColorChange.
class PopUpWritingPanel : public Component {
  public:
    GameObject* nextPanel = nullptr; // nothing reads it
};
