#pragma once
#include <array>

#include "engine/core/Component.h"

class Button;
class ChildFace;

// At the start of a run on a device with several children: a row of their
// faces, and the child taps their own (no reading needed). The store then
// reads and writes that child's progress. With one child it is not shown.
class ChildChoice : public Component {
  public:
    std::array<Button*, 8> faces{};
    std::array<ChildFace*, 8> looks{};

    // Whether there are children to choose from.
    static bool Needed();
    // Shows one face for each child, in the order of the corner's list.
    void Ask();
    bool Asking() const;
    void OnPick(size_t index);
};
