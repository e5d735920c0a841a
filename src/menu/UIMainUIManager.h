#pragma once
#include <memory>
#include <string>

#include "core/Enumerations.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class BackGroundSetup;
class ChildChoice;
class BeltsLevels;
class ColorGrading;
class LeaderboardScript;
class GameObject;
class GameSubscriptionStatus;
class Image;
class RectTransform;
class ScrollRect;
class SkeletonView;
class TextureChange;
class UIMainPopUpPanel;

// The parts of one level map (beginner or advanced).
struct LevelMapSet {
    GameObject* levelSelectPanel = nullptr;
    GameObject* beltDisplayPanel = nullptr;
    // The train strip; its horizontal anchored position is the train's position.
    RectTransform* levelPanelTransform = nullptr;
    ScrollRect* scrollRectScript = nullptr;
    RectTransform* scrollContent = nullptr;
    // Shown while the train moves, so that no level button can be pressed.
    Image* trainAnimationInterfereImage = nullptr;
    UIMainPopUpPanel* popupImage = nullptr;
};

// What the menu dresses for one avatar. Each avatar has its own costume
// pictures, so its belt list, its costume changer and its big ceremony avatar
// are its own; the menu uses the chosen avatar's (the boy's while none is
// chosen).
struct AvatarDress {
    std::shared_ptr<const BeltsLevels> beltsList;
    TextureChange* textureChange = nullptr;
    // The avatar standing on the menu screens, and the big one of the belt award.
    SkeletonView* figure = nullptr;
    SkeletonView* ceremonyAvatar = nullptr;
};

// The main menu controller: restores the player record when the menu starts
// and writes it back when it closes, plays the intro on the first entry of a
// run, lets the child choose an avatar and a mode, and opens the level map of
// that mode, where the train rolls in (after the award of a belt just earned)
// and stops at the current level. Coming back from a game it goes straight
// to the level map of the mode in use.
class UIMainUIManager : public Component {
  public:
    static inline UIMainUIManager* instance = nullptr;

    GameSubscriptionStatus* UIGameStatus = nullptr;
    // The chosen avatar's belt list and costume changer (see AvatarDress).
    std::shared_ptr<const BeltsLevels> beltsList;
    TextureChange* textureChange = nullptr;
    AvatarDress girlDress, boyDress;

    GameObject* startPanel = nullptr;
    GameObject* characterSelectionPanel = nullptr;
    GameObject* modulesSelectPanel = nullptr;
    // Shown when that avatar is chosen.
    GameObject* girl = nullptr;
    GameObject* boy = nullptr;
    // Decorations shown whenever that avatar is the chosen one.
    GameObject* GirlA = nullptr;
    GameObject* GirlB = nullptr;
    GameObject* BoyA = nullptr;
    GameObject* BoyB = nullptr;

    // The level map in use: a copy of the beginner or the advanced one.
    // The faces of the children at the start, when there are several.
    ChildChoice* childChoice = nullptr;

    LevelMapSet active;
    LevelMapSet beginner;
    LevelMapSet advanced;

    BackGroundSetup* backGround = nullptr;
    // Off during the intro.
    ColorGrading* colorGrading = nullptr;
    // Easing of the train movement: from 0 at 0 to 1 at 1.
    AnimationCurve trainSlidingCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);

    LeaderboardScript* leaderboardScript = nullptr;

    // The belt award waits for its next button while this is set.
    bool waitTillNextButtonBool = false;

    // Bound to the controls of the menu.
    void OnCharacterSelect(bool GirlSelected);
    void OnBeginnerClick();
    void OnAdvancedClick();
    void OnBackButtonClicked();
    void ShowBeltSelectionView(GameObject* currentPanel);
    void TransitionFromBeltDisplayPanel();
    void Disable();
    void OnGetToTheCurrentLevel();
    // Shows the ranking of level kind `levelNumber` on the leaderboard
    // screen. When the screen is open already, only the number changes.
    void ViewLeaderboard(int levelNumber);
    // The level kind whose box stands in front on the level map in use.
    int LevelAtTrain() const;
    // Releases the belt award's wait for the next button.
    void FadeOutCharacterAnimation() { waitTillNextButtonBool = false; }

    // The login reply: keeps the user identifier the service issued in the
    // shared player record and the store, whether or not a menu is open.
    static void SetUserId(const std::string& userId);
    // Hides `currentPanel` and shows the mode choice 2 s later.
    void ShowLevelView(GameObject* currentPanel);
    // Opens the level map in use and rolls the train in.
    void ShowLevelViewNew(int unused);
    // Dresses the menu avatar in the belt of the last level completed.
    void ApplyTexture();
    // Logs the device in to the leaderboard on the next frame, once the
    // menu is shown; SetUserId takes the reply.
    Routine LogIn();
    // Ends the intro at once and goes on as its end would, to the avatar
    // choice on a first run and straight to the mode choice on later ones.
    // A touch anywhere during the intro does this.
    void SkipIntro();

  protected:
    void Awake() override { instance = this; }
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

  private:
    // Set once this menu's start has loaded the player record. A menu that
    // closes before its first frame never loaded it, and writing the record
    // back then would overwrite the player's progress with a blank one.
    bool recordLoaded = false;
    // The intro while it plays.
    RoutineHandle intro;

    // Puts the chosen avatar's dress in use (see AvatarDress).
    void DressAvatar();
    // Shows the decorations of the chosen avatar.
    void ShowAvatarDecorations();
    // The child playing was chosen at the start: their record, avatar and login.
    void ChildChosen();
    void UseLevelMap(int mode, const LevelMapSet& set);
    // Where the train stops to show box `flashLevel`, as ModuleManager keeps it.
    static float StoppingPosition(int flashLevel);
    // Puts the scroll view's content at horizontal position x (vertical 0), at rest.
    void MoveScrollContent(float x);
    // The scroll view moves without limits while the train moves; the
    // blocker keeps the level buttons from being pressed meanwhile.
    void BeginTrainMovement();
    void EndTrainMovement();
    // Moves the train strip from `from` to `to` at `rate` of the way a second,
    // eased by trainSlidingCurve.
    Routine SlideTrain(float from, float to, float rate);

    Routine StartSequence();
    // The intro's last step: the background back, the intro panel away, the
    // children's faces when several share the game, and then the avatar
    // choice or (after `modeDelay` seconds) the mode choice.
    Routine EndIntro(double modeDelay);
    Routine AvatarConfirmation(SoundTypeList sound);
    Routine ModeChoice(double delay);
    Routine TrainArrival();
    Routine GetToTheCurrentLevel();
};
