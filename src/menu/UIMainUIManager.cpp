/*
 * Runs the menu from the intro to the level map as a chain of routines. OnEnable either plays the
 * intro, which leads through the child, avatar and mode choices, or reopens the map of the mode in
 * use. Choosing a mode copies that map's parts into `active`, on which the train and panel methods
 * then work, so a map must be chosen before they run. Start loads the player record that the
 * avatar's dress, the belt and the train's stop depend on, and OnDisable writes it back. The
 * pop-up panel and this class call each other: the award holds the train until its next button is
 * clicked.
 */
#include "menu/UIMainUIManager.h"

#include <algorithm>
#include <cmath>

#include "core/Constants.h"
#include "core/GameSubscriptionStatus.h"
#include "core/ModuleHandler.h"
#include "core/ModuleManager.h"
#include "core/UIDataManager.h"
#include "core/checkMode.h"
#include "engine/anim/SkeletonView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/ColorGrading.h"
#include "engine/store/Store.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "leaderboard/APIManager.h"
#include "leaderboard/LeaderboardScript.h"
#include "menu/BeltsLevels.h"
#include "menu/UIMainPopUpPanel.h"
#include "parent/ChildChoice.h"
#include "presentation/BackGroundSetup.h"
#include "presentation/CharacterAnimationHandler.h"
#include "presentation/SoundManager.h"
#include "presentation/TextureChange.h"

namespace {

constexpr double stepWait = 1.5;   // each step of the start sequence
constexpr double halfSecond = 0.5; // the short waits of the belt award and the confirmation
constexpr double modeChoiceDelay = 2;
constexpr double afterYouSelected = 1.3;
// The train rolls in from here (canvas units) after a pause.
constexpr float trainEntry = 800;
constexpr double rollInPause = 2;
// Speed of the slide back to the current level, before easing.
constexpr float returnSpeed = 430;
// A train this close to where it should stop does not move.
constexpr float closeEnough = 2;

// The avatar displays of the avatar choice.
constexpr int girlDisplay = 0;
constexpr int boyDisplay = 1;

void Show(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void MakeSound(SoundTypeList sound) {
    if (SoundManager::Instance) SoundManager::Instance->MakeSound(sound);
}

// The progress number as stored.
int StoredProgress() {
    return UIDataManager::Instance->GetIntValue(UIDataManager::LevelList, 0);
}

// The belt of the last level completed at `progress`; null at 0, or when the
// belt list is short of it.
const BeltLevelPosition* BeltFor(const BeltsLevels* belts, int progress) {
    // Progress counts from 1 and the array from 0: progress 3 gives beltArray[2].
    if (!belts || progress < 1 || progress > static_cast<int>(belts->beltArray.size()))
        return nullptr;
    return &belts->beltArray[progress - 1];
}

} // namespace

void UIMainUIManager::OnEnable() {
    // While a game is under way the intro is skipped, and the mode kept in checkMode picks the
    // map; with no mode set, the mode choice follows.
    if (UIGameStatus->GamePlaying()) {
        if (checkMode::modeset == checkMode::advanced)
            OnAdvancedClick();
        else if (checkMode::modeset == checkMode::beginner)
            OnBeginnerClick();
        else
            ShowLevelView(startPanel);
        if (SoundManager::Instance) SoundManager::Instance->PlayMainMenu();
    } else {
        intro = StartRoutine(StartSequence());
        if (SoundManager::Instance) SoundManager::Instance->StopBackGround();
        if (UIDataManager::Instance) world().DontDestroyOnLoad(UIDataManager::Instance->gameObject);
    }
}

void UIMainUIManager::Start() {
    // The record comes first: the dress and the belt below are picked from its gender and
    // LevelList.
    UIDataManager::MenuStart(*UIGameStatus);
    recordLoaded = true;
    DressAvatar();
    ApplyTexture();
    StartRoutine(LogIn());
    ShowAvatarDecorations();
}

Routine UIMainUIManager::LogIn() {
    // After the menu's first picture: the first request loads and starts the
    // HTTP library. With the leaderboard off nothing is sent, so the device
    // id (a keyed hash, which loads the crypto library's tables) is not made
    // either.
    co_await NextFrame();
    if (!APIManager::instance || APIManager::instance->serverURL.empty()) co_return;
    // The reply may come after the child has left the menu for a game; it
    // is kept all the same.
    APIManager::instance->Login([](const LoginMessage& reply) { SetUserId(reply.data.userId); },
                                APIManager::DeviceId());
}

void UIMainUIManager::OnDisable() {
    // Without a loaded record there is nothing valid to write back.
    if (recordLoaded) UIDataManager::MenuClose(*UIGameStatus);
}

// Must run again whenever the gender or the player changes, and before ApplyTexture, which uses
// the belt list and costume changer set here.
void UIMainUIManager::DressAvatar() {
    const AvatarDress& dress = UIGameStatus->gender == Gender::GIRL ? girlDress : boyDress;
    beltsList = dress.beltsList;
    textureChange = dress.textureChange;
    if (dress.figure) {
        const auto& table = CharacterAnimationHandler::AnimationTableFor(UIGameStatus->gender,
                                                                         UIGameStatus->LevelList);
        dress.figure->SetAnimationName(table[static_cast<int>(CharacterAnimationPosition::Idle)]);
    }
    if (CharacterAnimationHandler* avatars = CharacterAnimationHandler::instance) {
        avatars->UIAnimation = dress.ceremonyAvatar;
        avatars->textureChange = dress.textureChange;
    }
}

void UIMainUIManager::ApplyTexture() {
    if (!textureChange) return;
    const int progress = UIGameStatus->LevelList;
    if (progress == 0) {
        // No level is completed yet, so there is no belt to wear.
        textureChange->ApplyDefault();
    } else if (!ModuleHandler::ChangeBeltValue()) {
        // Reached only when no belt award is pending. While one is, the avatar keeps its present
        // look here, and TrainArrival hands the new belt to the ceremony. A progress beyond the
        // belt list also leaves the look as it is.
        if (const BeltLevelPosition* belt = BeltFor(beltsList.get(), progress))
            textureChange->Apply(belt->characterMaterial, belt->materialTexture);
    }
}

void UIMainUIManager::ChildChosen() {
    // Loads the record again, now that the store reads the chosen child's progress. The train
    // index, dress and login made from the earlier record are then all renewed.
    UIDataManager::MenuStart(*UIGameStatus);
    ModuleHandler::TrainIndex(UIGameStatus->LevelList);
    // ShowAvatarDecorations only switches objects on, so the previous child's decorations have to
    // be hidden first.
    for (GameObject* look : {GirlA, GirlB, BoyA, BoyB})
        Show(look, false);
    DressAvatar();
    ApplyTexture();
    ShowAvatarDecorations();
    StartRoutine(LogIn());
}

void UIMainUIManager::ShowAvatarDecorations() {
    if (UIGameStatus->gender == Gender::GIRL) {
        Show(GirlA, true);
        Show(GirlB, true);
    } else if (UIGameStatus->gender == Gender::BOY) {
        Show(BoyA, true);
        Show(BoyB, true);
    }
}

// Static, so that a late login reply needs no living menu object.
void UIMainUIManager::SetUserId(const std::string& userId) {
    GameSubscriptionStatus::Shared().userId = userId;
    Store::Shared().SetString(UIDataManager::userId, userId);
}

// Four waits of 1.5 s: the train index is set at 1.5 s, the intro panel appears at 3 s, the voice
// starts at 4.5 s and EndIntro begins at 6 s.
Routine UIMainUIManager::StartSequence() {
    UIGameStatus->GameStarted();
    if (colorGrading) colorGrading->SetEnabled(false);
    co_await Wait(stepWait);

    ModuleHandler::TrainIndex(UIGameStatus->LevelList);
    co_await Wait(stepWait);

    Show(startPanel, true);
    Show(backGround->gameObject, false);
    co_await Wait(stepWait);

    MakeSound(SoundTypeList::Intro);
    co_await Wait(stepWait);

    co_await EndIntro(modeChoiceDelay);
}

Routine UIMainUIManager::EndIntro(double modeDelay) {
    // Forgetting the handle first keeps Update from taking a tap on a face or an avatar for a
    // request to skip the intro.
    intro = {};
    Show(backGround->gameObject, true);
    Show(startPanel, false);
    if (childChoice && ChildChoice::Needed()) {
        // Several children on this device: each taps their own face, and
        // the menu then shows that child's avatar and progress.
        childChoice->Ask();
        MakeSound(SoundTypeList::SelectAvatar);
        if (colorGrading) colorGrading->SetEnabled(true);
        // OnPick hides the faces after selecting the child in the store, which ends this wait.
        // ChildChosen must run before the gender test below, so that the test sees that child's
        // record and not the one loaded at the start.
        co_await WaitUntil([this] { return !childChoice->Asking(); });
        ChildChosen();
    }
    if (static_cast<int>(UIGameStatus->gender) <= 0) {
        Show(characterSelectionPanel, true);
        MakeSound(SoundTypeList::SelectAvatar);
        CharacterAnimationHandler::instance->AnimationStateChanger(girlDisplay, true);
        CharacterAnimationHandler::instance->AnimationStateChanger(boyDisplay, true);
    } else {
        // Started on its own and not awaited, so the menu music and colour grading come on without
        // waiting for the mode choice.
        StartRoutine(ModeChoice(modeDelay));
    }
    if (SoundManager::Instance) SoundManager::Instance->PlayMainMenu();
    if (colorGrading) colorGrading->SetEnabled(true);
}

void UIMainUIManager::Update() {
    if (IsRunning(intro) && Input::GetPointerDown()) SkipIntro();
}

void UIMainUIManager::SkipIntro() {
    if (!IsRunning(intro)) return;
    // Stopped before EndIntro starts, or the remaining steps would bring the intro panel back over
    // the menu and end the intro a second time.
    StopRoutine(intro);
    // Of the steps not reached yet, only the train's index outlasts the intro.
    ModuleHandler::TrainIndex(UIGameStatus->LevelList);
    if (SoundManager::Instance) SoundManager::Instance->StopSound();
    StartRoutine(EndIntro(0));
}

void UIMainUIManager::OnCharacterSelect(bool GirlSelected) {
    using Kind = CharacterAnimationPosition;
    CharacterAnimationHandler& avatars = *CharacterAnimationHandler::instance;
    const int chosen = GirlSelected ? girlDisplay : boyDisplay;
    if (GirlSelected) {
        // The gender is set in the shared record before DressAvatar and ApplyTexture below, which
        // choose the dress by it, and then stored.
        UIGameStatus->gender = Gender::GIRL;
        avatars.PlayAnimation(Constants::girlcharacterAnimations[static_cast<int>(Kind::Jump)],
                              girlDisplay);
        avatars.OnAvatarSelect(girlDisplay, boyDisplay);
    } else {
        UIGameStatus->gender = Gender::BOY;
        avatars.PlayAnimation(Constants::boycharacterAnimations[static_cast<int>(Kind::Jump)],
                              boyDisplay);
        avatars.OnAvatarSelect(boyDisplay, girlDisplay);
    }
    UIDataManager::Instance->SetIntValue(UIDataManager::Gender,
                                         static_cast<int>(UIGameStatus->gender));
    GameObject& display = avatars.skeletonAnimations[chosen]->Object();
    if (display.ChildCount() > 0) display.GetChild(0)->SetActive(false);
    DressAvatar();
    ApplyTexture();
    Show(GirlSelected ? girl : boy, true);
    ShowAvatarDecorations();
    StartRoutine(AvatarConfirmation(GirlSelected ? SoundTypeList::TheGirl : SoundTypeList::TheBoy));
}

// The mode choice appears about 4.3 s after the tap: 1.3 s, twice 0.5 s, and the 2 s of
// ShowLevelView.
Routine UIMainUIManager::AvatarConfirmation(SoundTypeList sound) {
    MakeSound(SoundTypeList::YouSelected);
    co_await Wait(afterYouSelected);
    MakeSound(sound);
    co_await Wait(halfSecond);
    co_await Wait(halfSecond);
    ShowLevelView(characterSelectionPanel);
    for (SkeletonView* display : CharacterAnimationHandler::instance->skeletonAnimations)
        display->Object().SetActive(false);
}

void UIMainUIManager::ShowLevelView(GameObject* currentPanel) {
    Show(currentPanel, false);
    StartRoutine(ModeChoice(modeChoiceDelay));
}

Routine UIMainUIManager::ModeChoice(double delay) {
    co_await Wait(delay);
    ShowAvatarDecorations();
    Show(modulesSelectPanel, true);
}

void UIMainUIManager::OnBeginnerClick() {
    UseLevelMap(checkMode::beginner, beginner);
}

void UIMainUIManager::OnAdvancedClick() {
    UseLevelMap(checkMode::advanced, advanced);
}

void UIMainUIManager::UseLevelMap(int mode, const LevelMapSet& set) {
    // Both the mode and `active` must be in place before the map opens, because TrainArrival reads
    // them.
    checkMode::modeset = mode;
    active = set;
    ShowLevelViewNew(0);
    Show(modulesSelectPanel, false);
}

void UIMainUIManager::ShowLevelViewNew(int) {
    Show(startPanel, false);
    Show(modulesSelectPanel, false);
    Show(active.levelSelectPanel, true);
    StartRoutine(TrainArrival());
}

void UIMainUIManager::OnBackButtonClicked() {
    // With the mode cleared, the next OnEnable during a game leads to the mode choice instead of a
    // map. Stopping the routines ends a train movement or an award wait that still works on this
    // map.
    checkMode::modeset = checkMode::none;
    StopAllRoutines();
    Show(modulesSelectPanel, true);
    Show(active.levelSelectPanel, false);
}

void UIMainUIManager::ShowBeltSelectionView(GameObject* currentPanel) {
    Show(currentPanel, false);
    Show(active.beltDisplayPanel, true);
}

void UIMainUIManager::TransitionFromBeltDisplayPanel() {
    Show(active.beltDisplayPanel, false);
    Show(active.levelSelectPanel, true);
}

void UIMainUIManager::Disable() {
    Show(startPanel, false);
    Show(characterSelectionPanel, false);
    Show(active.beltDisplayPanel, false);
}

void UIMainUIManager::OnGetToTheCurrentLevel() {
    StartRoutine(GetToTheCurrentLevel());
}

void UIMainUIManager::ViewLeaderboard(int levelNumber) {
    if (!leaderboardScript) return;
    // Set before the screen is activated, so that the number is already there when it comes on.
    leaderboardScript->levelNumber = levelNumber;
    leaderboardScript->gameObject->SetActive(true);
}

int UIMainUIManager::LevelAtTrain() const {
    // Box k is in front when the strip stands at -320 k (TrainSceneSpot).
    const float x = active.levelPanelTransform ? active.levelPanelTransform->anchoredPosition.x : 0;
    // At x = -700 the quotient is 2.19 and box 2 is in front. At the entry position, 800, it is
    // -2.5, which the clamp raises to 0.
    return std::clamp(static_cast<int>(std::lround(-x / 320)), 0, levelCount - 1);
}

float UIMainUIManager::StoppingPosition(int flashLevel) {
    // Has a side effect: ModuleManager is told the box, held to 0 to 6, and the resulting position
    // is then read back through ModuleHandler.
    ModuleManager::instance->TrainSceneSpot(std::clamp(flashLevel, 0, 6));
    return ModuleHandler::TrainSceneSpot();
}

void UIMainUIManager::MoveScrollContent(float x) {
    // Ends any scrolling left from a drag, which would otherwise carry the content away from x.
    active.scrollRectScript->StopMovement();
    active.scrollContent->anchoredPosition = {x, 0};
}

// Pair with EndTrainMovement, which takes the blocker away and restores the elastic limits. The
// markers go out here, and the callers light the right one after the stop.
void UIMainUIManager::BeginTrainMovement() {
    active.scrollRectScript->StopMovement();
    active.scrollRectScript->movementType = ScrollRect::MovementType::Unrestricted;
    Show(active.trainAnimationInterfereImage->gameObject, true);
    active.popupImage->StopAllFlashAnimation();
}

void UIMainUIManager::EndTrainMovement() {
    Show(active.trainAnimationInterfereImage->gameObject, false);
    active.scrollRectScript->movementType = ScrollRect::MovementType::Elastic;
    // An open message says its own words; the prompt would cut them off.
    if (!active.popupImage->Showing()) MakeSound(SoundTypeList::SelectLevel);
}

Routine UIMainUIManager::SlideTrain(float from, float to, float rate) {
    float i = 0;
    while (i < 1) {
        // `rate` is the share of the way covered per second, so 0.5 takes 2 s whatever the
        // distance.
        i += Time::deltaTime * rate;
        const float position = Mathf::Lerp(from, to, trainSlidingCurve.Evaluate(i));
        active.levelPanelTransform->anchoredPosition = {position, 0};
        co_await NextFrame();
    }
}

Routine UIMainUIManager::TrainArrival() {
    // Held at the entry while a belt is awarded: the elastic scroll view
    // would pull the train back into view.
    active.scrollRectScript->movementType = ScrollRect::MovementType::Unrestricted;
    MoveScrollContent(trainEntry);
    co_await NextFrame();

    // Looked up only after the frame above, since OnEnable can open the map before Start has
    // loaded the record and chosen the belt list.
    const BeltLevelPosition* belt = BeltFor(beltsList.get(), UIGameStatus->LevelList);
    if (ModuleHandler::ChangeBeltValue() && belt) {
        MoveScrollContent(trainEntry);
        // Cleared as the award begins, so that the same belt is not awarded again on the next
        // arrival.
        ModuleHandler::ChangeBeltValue(false);
        active.popupImage->OnCompartmentCompleted(belt->characterMaterial, belt->materialTexture,
                                                  belt->beltColorName, belt->beltNameAudio);
        waitTillNextButtonBool = true;
        while (waitTillNextButtonBool)
            co_await NextFrame();
        co_await Wait(halfSecond);
        co_await Wait(halfSecond);
    }

    BeginTrainMovement();
    const bool advancedMode = checkMode::modeset == checkMode::advanced;
    // The beginner map stops at box 0 and lights no marker; the advanced map stops at the box of
    // the stored progress, wrapped by levelCount.
    const int flashLevel = advancedMode ? StoredProgress() % levelCount : 0;
    const float stop = StoppingPosition(flashLevel);
    // Farther boxes get a longer ride: box 0 takes the minimum of 2 s, box 4 takes 5 s.
    const int travelSeconds = std::clamp(flashLevel + 1, 2, 8);
    // The content returns to 0 because from here on the strip's own position moves the train,
    // beginning at the entry.
    MoveScrollContent(0);
    active.levelPanelTransform->anchoredPosition = {trainEntry, 0};
    backGround->RainbowAnimation();
    co_await Wait(rollInPause);

    co_await SlideTrain(trainEntry, stop, 1.0f / static_cast<float>(travelSeconds));
    EndTrainMovement();
    if (advancedMode) active.popupImage->TrainBoxsetter(flashLevel, true);
}

Routine UIMainUIManager::GetToTheCurrentLevel() {
    BeginTrainMovement();
    // Beyond progress 7 the box comes from the train index instead of the stored progress.
    const int flashLevel = UIGameStatus->LevelList > 7 ? ModuleHandler::TrainIndex() % levelCount
                                                       : StoredProgress() % levelCount;
    const float stop = StoppingPosition(flashLevel);
    const float start = active.levelPanelTransform->anchoredPosition.x;
    const float distance = std::fabs(start - stop);
    // Dividing by the distance keeps the average speed the same: 860 units give a rate of 0.5, or
    // 2 s. The check also keeps a distance of 0 out of the division.
    if (distance > closeEnough) co_await SlideTrain(start, stop, returnSpeed / distance);
    EndTrainMovement();
    active.popupImage->TrainBoxsetter(flashLevel, true);
}
