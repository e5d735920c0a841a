/*
 * Takes one letter at a time through the tracing screen and back to the carousel. ShowLetters
 * makes a copy of the letter's template and hands it to the tutorial, the sound script and the
 * lines, so it has to run before the methods that use the current letter. Finishing is split in
 * two: UpdateWritingAlphabetIndex records progress, and LevelDrawn deals with the end of the
 * alphabet. NextCharacter and OnBackButtonClicked both clear up through HideCharacter before the
 * scene moves on. The letter is an index from 0 to 25 throughout, and the case is read afresh from
 * the module's level.
 */
#include "writing/WritingObjectHandler.h"

#include "core/Enumerations.h"
#include "core/GameSubscriptionStatus.h"
#include "core/LevelProgress.h"
#include "core/ModuleHandler.h"
#include "core/ScoreManager.h"
#include "core/UIDataManager.h"
#include "core/checkMode.h"
#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "menu/BackButton.h"
#include "presentation/CarousalAnimation.h"
#include "presentation/CharacterAnimationHandler.h"
#include "presentation/SoundManager.h"
#include "writing/CharacterFillScript.h"
#include "writing/GamePlayView.h"
#include "writing/NumberView.h"
#include "writing/UIManager.h"
#include "writing/WritingTutorial.h"

namespace {

using Kind = CharacterAnimationPosition;

constexpr int lastLetter = 25;
constexpr int letterCount = 26;
constexpr double sayLetterAfter = 2.5;
constexpr double takeOnAfter = 3;

CharacterAnimationHandler& Avatar() {
    return *CharacterAnimationHandler::instance;
}

} // namespace

// Level 1 means small letters; any other level counts as capitals.
bool WritingObjectHandler::SmallLetters() {
    return ModuleHandler::WritingLevel() == 1;
}

void WritingObjectHandler::OnEnable() {
    currentcharacter = nullptr;
    player->SetActive(false);
    ModuleHandler::TrainIndex(
        static_cast<int>(SmallLetters() ? LevelsList::SmallWriting : LevelsList::CapitalWriting));
}

void WritingObjectHandler::ShowLetters(int characterIndex) {
    ScoreManager::instance->StartTimer();
    ScoreManager::instance->StopTimer();
    TutorialStatusSetter(true);

    const Template& made = (SmallLetters() ? lowerCaseAlphabet : upperCaseAlphabet)[characterIndex];
    // Awake and OnEnable of the copy run as it is made: its first stroke is prepared.
    GameObject* copy = world().Instantiate(made, "letter", letterParent);
    currentcharacter = copy->GetComponent<CharacterFillScript>();
    tutorial->letter = currentcharacter;
    currentcharacter->writingSoundScript = writingSoundScript;

    SoundManager::Instance->StopParticle();
    StartRoutine(PointOut());
    currentCharacterIndex = characterIndex;
    // The name is built from 'A' in both cases, so index 2 gives 'C' for small letters too.
    ScoreManager::instance->PlayLetter(static_cast<char>('A' + characterIndex));
    EmptyLines();
    // Strokes and lines pair up by index, so there must be at least as many lines as the letter
    // has strokes; spare lines stay empty.
    for (size_t k = 0; k < currentcharacter->paths.size(); ++k)
        currentcharacter->paths[k].line = lines[k];
    player->SetActive(true);
    GamePlayView& playView = *UIManager::instance->gamePlayView;
    playView.SetIntoIdealState();
    playView.NextButtonStatusChange(false);
    StartRoutine(SayLetter(characterIndex));
}

Routine WritingObjectHandler::PointOut() {
    Avatar().AnimationStateChanger(0, true);
    for (int i = 0; i < 3; ++i)
        co_await NextFrame();
    Avatar().PlayAnimation(Kind::PointingOut, 0);
}

// Waits 2.5 s before the letter is spoken; leaving the letter sooner cancels it, because
// HideCharacter stops all routines.
Routine WritingObjectHandler::SayLetter(int characterIndex) {
    co_await Wait(sayLetterAfter);
    SoundManager::Instance->MakeAlphabetSound(characterIndex);
}

void WritingObjectHandler::EmptyLines() {
    for (LineRenderer* line : lines)
        line->SetPositionCount(0);
}

void WritingObjectHandler::TutorialStatusSetter(bool status) {
    tutorial->SetEnabled(status);
}

void WritingObjectHandler::PlayCurrentCharacterLetterSound() {
    SoundManager::Instance->MakeAlphabetSound(currentCharacterIndex);
}

void WritingObjectHandler::LevelDrawn() {
    const bool small = SmallLetters();
    // After the small z the scene moves on by itself, so the next button is hidden to keep a tap
    // from doing the same during the wait.
    if (small && currentCharacterIndex == lastLetter) {
        UIManager::instance->gamePlayView->NextButtonStatusChange(false);
        StartRoutine(NextCharacterAfter3Sec());
    }
    if (currentCharacterIndex != lastLetter || checkMode::modeset != 2) return;

    LevelProgress::Complete(small ? LevelsList::SmallWriting : LevelsList::CapitalWriting,
                            *Avatar().gameSubscription);
}

Routine WritingObjectHandler::NextCharacterAfter3Sec() {
    co_await Wait(takeOnAfter);
    NextCharacter();
}

void WritingObjectHandler::UpdateWritingAlphabetIndex() {
    Avatar().PlayAnimation(Kind::Dance, 0);
    if (checkMode::modeset != 2) return; // beginners keep no progress
    GameSubscriptionStatus& record = *Avatar().gameSubscription;
    const bool small = SmallLetters();
    int& counter = small ? record.writingSmallAlphabetIndex : record.writingCapitalAlphabetIndex;
    // The counter is also the index of the first letter not yet done. With a counter of 3, redoing
    // C (2) changes nothing, while finishing D (3) makes it 4. It rises by one at a time, even for
    // a letter further ahead.
    if (currentCharacterIndex < counter) return;
    ++counter;
    UIDataManager::Instance->SetIntValue(
        small ? UIDataManager::WriteSmall : UIDataManager::WriteCap, counter);
}

void WritingObjectHandler::NextCharacter() {
    UIManager& hub = *UIManager::instance;
    hub.gamePlayView->haloEffect->SetActive(false);
    HideCharacter();
    // True only for index 25, which leaves the scene; 24 still leads on to 25, so the remainder
    // below never wraps to 0.
    if (currentCharacterIndex > lastLetter - 1) {
        hub.gamePlayView->NextButtonStatusChange(false);
        hub.numberView->gameObject->GetComponentInChildren<BackButton>(true)->OnBackButtonClick();
        Avatar().DisableCharacter();
    } else {
        BackToSelection((currentCharacterIndex + 1) % letterCount);
    }
}

void WritingObjectHandler::OnBackButtonClicked() {
    HideCharacter();
    BackToSelection(currentCharacterIndex);
}

void WritingObjectHandler::BackToSelection(int letter) {
    UIManager& hub = *UIManager::instance;
    hub.gamePlayView->OnHomeClick();
    hub.carousal->SetLetterPop(letter);
    // The finished letter's dance ends; the avatar goes on standing by the
    // carousel, as it did before the first letter.
    Avatar().DisableCharacter();
    Avatar().AnimationStateChanger(0, true);
}

void WritingObjectHandler::HideCharacter() {
    // Ends the pending pointing and letter voice, and also the routine that called NextCharacter,
    // so no step should be added after that call there.
    StopAllRoutines();
    if (currentcharacter) {
        world().Destroy(currentcharacter->gameObject);
        // Cleared so that a second call, with no letter showing, does not destroy the same object
        // again.
        currentcharacter = nullptr;
    }
    player->SetActive(false);
    EmptyLines();
    TutorialStatusSetter(false);
    UIManager::instance->gamePlayView->SetIntoIdealState();
}
