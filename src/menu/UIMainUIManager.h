#pragma once
#include "engine/Component.h"

class GameObject;
class GameSubscriptionStatus;
class Image;
class UIMainPopUpPanel;

// The main menu controller: restores the player record when the menu
// starts, writes it back when the menu closes, and opens the level map of
// the chosen mode.
class UIMainUIManager : public Component {
  public:
    static inline UIMainUIManager* instance = nullptr;

    GameSubscriptionStatus* UIGameStatus = nullptr;
    GameObject* modulesSelectPanel = nullptr;

    // The active level-map set, copied from the beginner or advanced set.
    GameObject* levelSelectPanel = nullptr;
    Image* trainAnimationInterfereImage = nullptr;
    UIMainPopUpPanel* popupImage = nullptr;

    GameObject* beginnerlevelSelectPanel = nullptr;
    Image* beginnertrainAnimationInterfereImage = nullptr;
    UIMainPopUpPanel* beginnerpopupImage = nullptr;

    GameObject* advancedlevelSelectPanel = nullptr;
    Image* advancedtrainAnimationInterfereImage = nullptr;
    UIMainPopUpPanel* advancedpopupImage = nullptr;

    void OnBeginnerClick();
    void OnAdvancedClick();
    void OnBackButtonClicked();
    void ShowLevelViewNew(int unused);

  protected:
    void Awake() override { instance = this; }
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};
