#pragma once
#include "engine/core/Component.h"

class GameObject;
class OrientationHandler;

// Shows the landscape or the portrait layout of a game screen, following the
// device as it turns.
class GamePLayScreenHandler : public Component {
  public:
    OrientationHandler* orientationHandler = nullptr;
    GameObject* landscapeScreen = nullptr;
    GameObject* potraitScreen = nullptr;

    void ActivateLandscapeView();
    void ActivatePotraitView();

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    bool landscapeScreenActive = false;
};
