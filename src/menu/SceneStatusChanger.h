#pragma once
#include <vector>

#include "engine/core/Component.h"

class GameObject;

// Switches a list of scene objects on or off; on when it is itself activated.
class SceneStatusChanger : public Component {
  public:
    std::vector<GameObject*> allGameObjects;

    void EnableAllObjects();
    void DisableAllObjects();

  protected:
    void OnEnable() override { EnableAllObjects(); }
};
