#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "presentation/CarousalView.h"

class CarousalAnimation;
class Image;
class PopUpPanelView;
class ReadingGamePlayView;
class ReadingView;

// The hub of the reading scene: it holds the letter selection screen, the
// play view, the level pop-up and the letter carousel, which reach each
// other through it. It is the carousel's view of the scene.
class UIManger : public Component, public CarousalView {
  public:
    static inline UIManger* instance = nullptr;

    ReadingView* readingView = nullptr;
    ReadingGamePlayView* onPlayView = nullptr;
    PopUpPanelView* levelPopUp = nullptr;
    CarousalAnimation* carousal = nullptr;

    // The child tapped the letter in front of the carousel.
    void OnCharacterClick(int index) override;
    // After every turn: the left button unless A is in front; the right
    // button while the letter in front is one already done (advanced mode).
    void CarousalButtonHandler() override;
    void ButtonShake() override;
    // The selection screen's buttons and input blocker, for the carousel.
    void WholeScreenButtonsSetter(bool status) override;
    Image* InputScreen() override;
    // Shows the level pop-up for 6 s.
    void OnBeltColorChange();
    void PopUpPanelShow(bool passed);

  protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

  private:
    Routine ShowPopUpFor6Sec();
};
