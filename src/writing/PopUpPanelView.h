#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"

class GameObject;
class Image;
struct Sprite;

// A pop-up panel: a main picture, and a level picture chosen from a list.
// Activating it shows the first level picture; the congratulation picture
// and the move on to another panel are for scene controls.
class PopUpPanelView : public Component {
  public:
    std::shared_ptr<Sprite> congratulationSprite;
    std::shared_ptr<Sprite> RetryLevelSprite; // not used
    Image* popUpImage = nullptr;
    Image* levelImage = nullptr; // may be null
    std::vector<std::shared_ptr<Sprite>> levelList;

    // Level picture i, when the panel has a level image.
    void OnLevelChange(int i);
    // Shows the panel with the congratulation picture.
    void OnWholeLevelComplete();
    // Shows `homePanel` and hides this panel.
    void OnCogratulationAppear(GameObject* homePanel);
    void OnShowMessage(bool /*show*/) {}

  protected:
    void OnEnable() override { OnLevelChange(0); }
};
