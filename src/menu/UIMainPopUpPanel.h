#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"

class Button;
class Image;
class Text;

// The message pop-up of a level map: "Complete Previous Level First" when an
// advanced level is not open yet. It opens and closes by scaling.
class UIMainPopUpPanel : public Component {
  public:
    Image* popUpImage = nullptr;
    Text* popUpTitle = nullptr;
    Text* popUpText = nullptr;
    Button* homeButton = nullptr;
    Image* darkImage = nullptr;
    Image* screenInput = nullptr;
    float popUpTime = 0.5f;
    Button* nextButton = nullptr;

    void ShowPopup();
    void HidePopUP();

  protected:
    void OnEnable() override;

  private:
    Routine PopUpScale(float start, float end, float time);

    std::string completionScreenText = "Complete Previous Level First";
};
