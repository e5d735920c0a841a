#pragma once
#include <string>

#include "engine/core/Component.h"

class GameObject;
class Image;

// The level router: a level button asks it to open its level; it loads the
// game scene, or in advanced mode refuses a level that is not open yet and
// shows the pop-up "Complete Previous Level First".
class SceneHandler : public Component {
  public:
    // Full-screen input blocker, raised while a game scene loads. The scene
    // makes it the same image as the pop-up's blocker, which the pop-up lowers
    // once it has opened, so the menu stays usable after a refusal.
    Image* screen = nullptr;
    GameObject* panel = nullptr;

    void LoadReadingPanel(int level);
    void LoadBonusMatchMakingPanel(int level);
    void LoadWritingpanel(int level);
    void LoadBonusMemoryPanel(int level);

  protected:
    void OnEnable() override;

  private:
    void OpenLevel(int level, const std::string& scene);
    void Load(const std::string& scene);
};
