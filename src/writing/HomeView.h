#pragma once
#include "writing/BaseView.h"

// A home screen: its two buttons lead to the big-alphabet screen and to the
// letter selection, each leaving this screen in the panel history.
class HomeView : public BaseView {
  public:
    void GotoAlphabetPanel();
    void GotoNumberPanel();

  private:
    void GoTo(BaseView& next);
};
