/*
 * Runs a chosen letter from its first stage to its celebration. Starting an attempt enables the
 * demonstration, hands the letter and its release counts to the spawner and sets off the timed
 * prompts. After that the event hub drives the code: PlayerColliderCheck receives each reported
 * cut and ObjectFallOutOfScreen each loss, and for a target both lower noOfMainCharacters. When
 * that reaches zero, a cut leads to the next stage or to CompleteLetter, while a loss repeats the
 * stage. The judging flag gates both handlers and the delayed restart, so it must be set before an
 * attempt and cleared on completion or leaving.
 */
#include "reading/ReadingAlphabetLevelManager.h"

#include <charconv>
#include <string>

#include "core/EventManager.h"
#include "core/GameSubscriptionStatus.h"
#include "core/LevelProgress.h"
#include "core/ModuleHandler.h"
#include "core/ScoreManager.h"
#include "core/UIDataManager.h"
#include "core/checkMode.h"
#include "engine/core/GameObject.h"
#include "menu/LearningBelts.h"
#include "presentation/AnswerFeedback.h"
#include "presentation/CharacterAnimationHandler.h"
#include "presentation/SoundManager.h"
#include "reading/CharacterRelease.h"
#include "reading/LearningTutorial.h"
#include "reading/ReadingGamePlayView.h"
#include "reading/UIManger.h"

namespace {

using Kind = CharacterAnimationPosition;

constexpr int lastLetter = 25;
// Covers all stages of an attempt together, because StageCheck does not refill the spawner; the
// stage's own count is kept apart in noOfMainCharacters.
constexpr int releasedTargets = 6; // target letters the spawner releases per attempt
constexpr int releasedDistractors = 20;
constexpr int restartAfter = 3; // wrong cuts, or lost target letters

CharacterAnimationHandler& Avatar() {
    return *CharacterAnimationHandler::instance;
}
SoundManager& Sound() {
    return *SoundManager::Instance;
}
ReadingGamePlayView& PlayView() {
    return *UIManger::instance->onPlayView;
}

// The letter index a letter distractor is named after, if the name is one.
bool LetterOfName(const std::string& name, int& letter) {
    // The whole name has to be a number: "7" gives letter 7, while "7b" stops short of the end and
    // is refused. `letter` may have been written even then, so it counts only when the result is
    // true.
    const char* end = name.data() + name.size();
    const auto result = std::from_chars(name.data(), end, letter);
    return !name.empty() && result.ec == std::errc() && result.ptr == end;
}

} // namespace

void ReadingAlphabetLevelManager::Awake() {
    instance = this;
    // The same reading level is asked again in UpdateProgress, where it picks the stored counter
    // that belongs to this alphabet.
    if (ModuleHandler::ReadingLevel() == 1) {
        learningBelts = smallLetters;
        ModuleHandler::TrainIndex(static_cast<int>(LevelsList::SmallReading));
    } else {
        learningBelts = capitalLetters;
        ModuleHandler::TrainIndex(static_cast<int>(LevelsList::CapitalReading));
    }
    player->SetActive(false);
}

void ReadingAlphabetLevelManager::OnEnable() {
    EventManager::onPlayerCutObject.Subscribe(this,
                                              &ReadingAlphabetLevelManager::PlayerColliderCheck);
    EventManager::onObjectOutOfScreen.Subscribe(
        this, &ReadingAlphabetLevelManager::ObjectFallOutOfScreen);
}

void ReadingAlphabetLevelManager::OnDisable() {
    EventManager::onPlayerCutObject.Unsubscribe(this,
                                                &ReadingAlphabetLevelManager::PlayerColliderCheck);
    EventManager::onObjectOutOfScreen.Unsubscribe(
        this, &ReadingAlphabetLevelManager::ObjectFallOutOfScreen);
}

void ReadingAlphabetLevelManager::OnDestroy() {
    // Another instance may have taken the pointer over in its Awake; that one must stay
    // registered.
    if (instance == this) instance = nullptr;
}

void ReadingAlphabetLevelManager::OnCharacterButtonClicked(int characterNo) {
    PlayView().NextButtonStatusSet(false);
    // The stage goes back to the first only here, not in OnAlphabetLevelStart, so that a restart
    // repeats the stage the child had reached.
    characterLevelIndex = 0;
    characterIndex = characterNo;
    OnAlphabetLevelStart();
}

void ReadingAlphabetLevelManager::OnAlphabetLevelStart() {
    judging = true;
    // The demonstration starts the clock once it has cut its letter.
    ScoreManager::instance->StartTimer();
    ScoreManager::instance->StopTimer();

    Avatar().AnimationStateChanger(0, true);
    Avatar().PlayAnimation(Kind::Idle, 0);
    StartRoutine(PointOutAfterIdle());
    Sound().StopParticle();

    noOfMainCharacters = levelPerChar.characterLevel[characterLevelIndex].noOfMainCharacter;
    tutorial->SetEnabled(true);

    // The spacing follows the letter of the previous attempt: it is replaced below.
    characterRelease->SetMaxDifferenceBetweenCharacter(characterAlphabetIndex != 0 ? 2 : 1);
    characterRelease->noOfDistractors = releasedDistractors;
    characterRelease->noOfMainCharacters = releasedTargets;

    // From here on the attempt has its own copy of the letter. Sounds, halo and progress use the
    // copy.
    characterAlphabetIndex = characterIndex;
    ScoreManager::instance->PlayLetter(static_cast<char>('A' + characterIndex));
    characterRelease->characterIndex = characterIndex;
    characterAlphabetSprite = learningBelts->alphabetList[characterIndex];
    characterRelease->mainCharacter = characterAlphabetSprite;
    // Enabled only after the letter and the counts are in place, since being enabled is what makes
    // the spawner release objects.
    characterRelease->SetEnabled(true);
    PlayView().ShowTarget(targetLetterPixels > 0
                              ? learningBelts->ShownAt(characterIndex, targetLetterPixels)
                              : characterAlphabetSprite);

    wrongCutCounter = 0;
    fallOutCounter = 0;
    StartRoutine(PromptLetter());
}

// Ends the falling but leaves characterLevelIndex and judging alone: Restart needs the stage kept,
// and the callers decide whether judging goes on.
void ReadingAlphabetLevelManager::OnAlphabetLevelStop() {
    player->SetActive(false);
    characterRelease->mainCharacter = nullptr;
    characterRelease->noOfDistractors = 0;
    characterRelease->noOfMainCharacters = 0;
    characterRelease->SetEnabled(false);
    wrongCutCounter = 0;
    fallOutCounter = 0;
}

void ReadingAlphabetLevelManager::OnBackButtonClicked() {
    // Leaving ends the letter with everything it still had pending: its
    // celebration, restarts, the prompt, the pointing avatar and the hand's
    // demonstration. Left running, they would act on the next letter picked.
    StopAllRoutines();
    // Has to come before OnAlphabetLevelStop: ending the demonstration lets the spawner resume,
    // and the stop then disables it for good.
    tutorial->Deactivate();
    judging = false;
    OnAlphabetLevelStop(); // the spawner is disabled with the attempt
}

void ReadingAlphabetLevelManager::Restart() {
    OnAlphabetLevelStop();
    OnAlphabetLevelStart();
}

// The object's name decides the verdict: the target's name is a right cut, and everything else is
// a wrong one. Position and name are read while the object is still whole, as the cut is reported
// before it shatters.
void ReadingAlphabetLevelManager::PlayerColliderCheck(GameObject* cutObject) {
    if (!judging) return;
    AnswerFeedback* feedback = AnswerFeedback::instance;
    const Vector3 where = cutObject->transform.Position();
    if (cutObject->name == CharacterRelease::nameMainCharacter) {
        ScoreManager::instance->OnCorrectAction();
        --noOfMainCharacters;
        if (feedback) feedback->Right(where);
        Sound().MakeAlphabetSound(characterAlphabetIndex);
        Sound().SayGoodJobAfter1Sec();
        Avatar().PlayAnimation(Kind::Clapping, 0);
        StageCheck();
    } else {
        ScoreManager::instance->OnWrongAction();
        ++wrongCutCounter;
        // The cut object breaks right after this: grey, with grey puffs.
        if (feedback) {
            feedback->Fade(*cutObject);
            feedback->Wrong(where);
        }
        Avatar().PlayAnimation(Kind::Disappointment, 0);
        int letter = 0;
        const bool letterDistractor =
            cutObject->name != CharacterRelease::nameDistractorCharacter &&
            LetterOfName(cutObject->name, letter);
        // A wrong letter is first named and the regret follows 1 s later; for a plain picture the
        // regret comes at once. The two times given to RepeatLetter below differ by that same
        // second.
        if (letterDistractor)
            StartRoutine(SayWrongLetter(letter));
        else
            Sound().MakeSound(SoundTypeList::Disappointment);
        // The letter looked for, once the regret is said; a restart says it anyway.
        if (feedback && wrongCutCounter < restartAfter)
            feedback->RepeatLetter(characterAlphabetIndex, letterDistractor ? 1.1f : 0.1f);
    }
    // The first two wrong cuts only give feedback; the third makes the counter 3 and starts the
    // delayed restart, leaving a second for the sounds and the breaking object.
    if (wrongCutCounter >= restartAfter) StartRoutine(RestartAfter1Sec());
}

// Reached from right cuts only. With stages of 1 and 2 targets, the first cut brings the count to
// 0 and the index to 1, which loads 2; two more cuts bring the index to 2, past the end, and the
// letter is complete.
void ReadingAlphabetLevelManager::StageCheck() {
    if (noOfMainCharacters > 0) return;
    ++characterLevelIndex;
    if (characterLevelIndex < static_cast<int>(levelPerChar.characterLevel.size())) {
        // The letters keep falling; the spawner goes on with the targets it has left.
        noOfMainCharacters = levelPerChar.characterLevel[characterLevelIndex].noOfMainCharacter;
        return;
    }
    CompleteLetter();
}

void ReadingAlphabetLevelManager::CompleteLetter() {
    // Cleared first, so that a cut or a loss during the celebration, or a restart still waiting
    // out its second, finds the letter closed.
    judging = false;
    ScoreManager& score = *ScoreManager::instance;
    score.countingScore = false;
    score.SaveData();
    score.UpdateScore();
    StartRoutine(OnGameOver());
    UpdateProgress();
}

void ReadingAlphabetLevelManager::UpdateProgress() {
    if (checkMode::modeset != checkMode::advanced) return; // beginner mode stores no progress
    GameSubscriptionStatus& record = *Avatar().gameSubscription;
    UIDataManager& store = *UIDataManager::Instance;
    const bool small = ModuleHandler::ReadingLevel() == 1;
    if (characterAlphabetIndex == lastLetter)
        LevelProgress::Complete(small ? LevelsList::SmallReading : LevelsList::CapitalReading,
                                record);
    int& counter = small ? record.readingSmallAlphabetIndex : record.readingCapitalAlphabetIndex;
    // Only a letter at or past the counter advances it, and by one. With the counter at 3,
    // finishing D (3) makes it 4, while repeating B (1) leaves it at 3. `counter` is a reference,
    // so the record in memory changes along with the stored value.
    if (characterAlphabetIndex >= counter) {
        ++counter;
        store.SetIntValue(small ? UIDataManager::ReadSmall : UIDataManager::ReadCap, counter);
    }
}

void ReadingAlphabetLevelManager::ObjectFallOutOfScreen(GameObject* fallObject) {
    if (!judging) return;
    if (fallObject->name == CharacterRelease::nameMainCharacter) {
        // In a stage of two targets, one cut and one lost also ends here: the cut does not save
        // the stage. Restart zeroes fallOutCounter, so the repeated stage begins with this one
        // loss and the check at the end cannot restart a second time for the same object.
        --noOfMainCharacters;
        // A stage whose last letter is lost starts over; the loss still counts below.
        if (noOfMainCharacters <= 0) Restart();
        ++fallOutCounter;
    }
    if (fallOutCounter >= restartAfter) Restart();
}

// The pointing gesture comes 4 s after the attempt start, which had set the avatar to idle.
Routine ReadingAlphabetLevelManager::PointOutAfterIdle() {
    for (int i = 0; i < 4; ++i)
        co_await Wait(1);
    Avatar().PlayAnimation(Kind::PointingOut, 0);
}

// Counted from the attempt start, the instruction plays at 1 s and the letter's sound at 3 s, so
// the child hears what to do before which letter to cut.
Routine ReadingAlphabetLevelManager::PromptLetter() {
    co_await Wait(1);
    Sound().MakeSound(SoundTypeList::TutorialCut);
    co_await Wait(2);
    Sound().MakeAlphabetSound(characterIndex);
}

Routine ReadingAlphabetLevelManager::SayWrongLetter(int letter) {
    Sound().MakeAlphabetSound(letter);
    co_await Wait(1);
    Sound().MakeSound(SoundTypeList::Disappointment);
}

Routine ReadingAlphabetLevelManager::RestartAfter1Sec() {
    co_await Wait(1);
    if (judging) Restart(); // not once the letter is completed
}

// Timeline from the completing cut: dance at 0 s, avatar particles at 1 s, halo and end of the
// falling at 1.5 s, letter sound and next button at 4 s. The button stays hidden until then so the
// child cannot move on midway.
Routine ReadingAlphabetLevelManager::OnGameOver() {
    Avatar().PlayAnimation(Kind::Dance, 0);
    PlayView().NextButtonStatusSet(false);
    Sound().PlayParticle();
    co_await Wait(1);

    Avatar().PlayParticle();
    co_await Wait(0.5);

    const Color haloColor = characterRelease->RandomColorGeneratorFunction();
    const auto haloLetter = haloLetterPixels > 0
                                ? learningBelts->ShownAt(characterAlphabetIndex, haloLetterPixels)
                                : characterAlphabetSprite;
    PlayView().HaloEffectHandler(1, haloLetter, haloColor, true);
    // The halo keeps its picture, because the stop clears only the spawner's reference to the
    // letter.
    OnAlphabetLevelStop();
    co_await Wait(1);
    co_await Wait(1);
    co_await Wait(0.5);

    Sound().MakeAlphabetSound(characterAlphabetIndex);
    PlayView().NextButtonStatusSet(true);
}
