#pragma once
#include <vector>

#include "engine/core/Component.h"

class GameObject;

// The history of panels that were left, oldest first.
class ListMaintener : public Component {
  public:
    static inline ListMaintener* instance = nullptr;

    void AddPanelToList(GameObject* panel) { panelList.push_back(panel); }
    // Removes and returns the most recent panel; none when the history is empty.
    GameObject* OnClickBackButton();
    size_t Count() const { return panelList.size(); }

  protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

  private:
    std::vector<GameObject*> panelList;
};
