#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/Enumerations.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class AudioClip;
class Button;
class ButtonAnimation;
class GameObject;
class Image;
class Material;
class Text;
class Texture;

// The pop-up panel of a level map: the messages "Complete Previous Level
// First" (a level not open yet) and "You have passed All The Levels" (after
// the last belt), the belt award screen with its next button, and the
// flashing markers of the train boxes. The pop-up opens and closes by
// scaling. Each message comes with its picture and is said, so that a child
// who cannot read it knows what it means: a locked wagon pointing at the
// open one, and the trophy.
class UIMainPopUpPanel : public Component {
  public:
    Image* popUpImage = nullptr;
    Text* popUpTitle = nullptr;
    Text* popUpText = nullptr;
    Button* homeButton = nullptr;
    GameObject* lockedPicture = nullptr; // shown with the locked-level message
    GameObject* trophyPicture = nullptr; // shown with the all-levels message
    // Dims the map behind the pop-up and the belt award.
    Image* darkImage = nullptr;
    // Input blocker, on while the pop-up scales.
    Image* screenInput = nullptr;
    float popUpTime = 0.5f;
    Button* nextButton = nullptr;
    // One marker per train box, in box order; a marker flashes while active.
    std::vector<ButtonAnimation*> trainBoxFlashAnimation;

    // From the opening of a message until its close button.
    bool Showing() const { return showing; }
    // A level that is not open yet.
    void ShowPopup();
    // The close button: the pop-up scales away and the train slides back to
    // the current level.
    void HidePopUP();
    // Flashes (or stops) the marker of box `index` (modulo the markers).
    void TrainBoxsetter(int index, bool status);
    void StopAllFlashAnimation();
    // The belt award: the avatar shows off the new belt; the next button
    // comes after 9.2 s.
    void OnCompartmentCompleted(std::shared_ptr<Material> characterMaterial,
                                std::shared_ptr<Texture> textureImage, const std::string& beltName,
                                std::shared_ptr<AudioClip> audio);
    // The award's next button: releases the train and ends the celebration.
    void NextButtonClick();

  protected:
    void OnEnable() override;
    void Start() override;

  private:
    // Shows the pop-up with a title and a message, growing over `time` seconds.
    // Opens a message with `picture` and says `voice`.
    void Open(const std::string& title, const std::string& message, float time, GameObject* picture,
              SoundTypeList voice);
    Routine PopUpScale(float start, float end, float time);
    Routine ShowNextButtonLater();
    Routine AllLevelsPassed();

    ButtonAnimation* homeButtonAnimation = nullptr;
    bool showing = false;
    const std::string completionScreenText = "Complete Previous Level First";
};
