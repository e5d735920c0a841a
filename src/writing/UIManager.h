#pragma once
#include "engine/core/Routine.h"
#include "presentation/CarousalView.h"
#include "writing/BaseView.h"

class BigAlphabetView;
class CarousalAnimation;
class GamePlayView;
class HomeView;
class NumberView;
class PopUpWritingPanel;

// The hub of the writing scene: it holds the screens, the writing pop-up and
// the letter carousel, and is the carousel's view of the scene. It opens on
// the letter selection.
class UIManager : public BaseView, public CarousalView {
  public:
    static inline UIManager* instance = nullptr;

    HomeView* homeView = nullptr;
    BigAlphabetView* bigAlphabetView = nullptr;
    NumberView* numberView = nullptr; // also carries the BackButton that leaves the scene
    GamePlayView* gamePlayView = nullptr;
    PopUpWritingPanel* popupViewWriting = nullptr;
    CarousalAnimation* carousal = nullptr;

    // After every turn: the left button unless A is in front; the right
    // button while the letter in front is one already done, in either mode.
    void CarousalButtonHandler() override;
    // The selection screen and the carousel come back.
    void ShowHomeView();
    void ButtonShake() override;
    // Shows the writing pop-up for 6 s.
    void OnBeltColorChange();

    // For the carousel: its buttons and input blocker, and the letter picked.
    void WholeScreenButtonsSetter(bool status) override;
    Image* InputScreen() override;
    void OnCharacterClick(int letter) override;

  protected:
    void Awake() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

  private:
    Routine ShowPopUpFor6Sec();
};
