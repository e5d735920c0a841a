#pragma once
#include "engine/core/Component.h"

class GameObject;

// Scene controls that record the panel being left and open the next one.
class PanelSender : public Component {
  public:
    void SendPanel(GameObject* currentPanel);
    void Showpanel(GameObject* nextpanel);
};
