#pragma once
#include "writing/BaseView.h"

// A big-alphabet screen: back to the home screen, or on to the play view.
class BigAlphabetView : public BaseView {
  public:
    void BackButtonClick();
    void OnCharacterClick();
};
