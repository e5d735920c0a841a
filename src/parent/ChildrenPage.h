#pragma once
#include <array>
#include <functional>
#include <string>

#include "engine/core/Component.h"

class Button;
class ChildFace;
class GameObject;
class InputField;
class ParentCorner;
class ProgressView;
class Text;

// One child in the corner's list: their face and name, and a mark when
// they are the one playing.
struct ChildRow {
    Button* button = nullptr;
    ChildFace* face = nullptr;
    Text* name = nullptr;
    Text* playing = nullptr;
};

// The corner's page of children: the list, and for the child picked in it
// their name (typed by the parent), avatar and colour, "Plays now", and a
// reset of their progress or their removal, each asked again first. "Add a
// child" makes a new one, up to eight. The progress pages show the child
// picked here.
class ChildrenPage : public Component {
  public:
    std::array<ChildRow, 8> rows;
    ChildFace* face = nullptr; // the picked child's, larger
    InputField* nameField = nullptr;
    Button* addButton = nullptr;
    Button* removeButton = nullptr;
    Text* note = nullptr;
    // The question asked before a reset or a removal.
    GameObject* confirmPanel = nullptr;
    Text* confirmText = nullptr;
    ProgressView* progress = nullptr;
    ParentCorner* corner = nullptr;

    void Pick(size_t row);
    void Rename(const std::string& typed);
    void SetGender(int gender);
    void NextColor();
    void PlaysNow();
    void AddChild();
    void AskReset();
    void AskRemove();
    void Confirm();
    void Cancel();
    int Picked() const { return picked; }

  protected:
    void OnEnable() override;

  private:
    void Refresh();
    // The menu shows the child playing: when that child or their looks
    // change, it is built again as the corner closes.
    void MenuChanges();
    std::string PickedName() const;

    int picked = 1;
    std::function<void()> confirmed;
};
