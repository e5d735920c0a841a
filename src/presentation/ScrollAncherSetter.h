#pragma once
#include "engine/core/Component.h"

class RectTransform;

// Page-wise scrolling of a panel's content by the left and right buttons:
// each press moves it one screen length (the screen's longer side) and puts
// it back at vertical position 0.
class ScrollAncherSetter : public Component {
  public:
    RectTransform* content = nullptr;

    void OnLeftClick();
    void OnRightClick();

  protected:
    void OnEnable() override;

  private:
    // Moves the content by `pixels` screen pixels to the right.
    void MoveBy(float pixels);

    int screenHeight = 0; // pixels
};
