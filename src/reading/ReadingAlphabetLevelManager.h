#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "reading/LevelPerChar.h"

class CharacterRelease;
class GameObject;
class LearningBelts;
class LearningTutorial;
struct Sprite;

// The controller of the reading game. It starts an attempt for the letter
// the child chose (the hand demonstration first, then falling copies of the
// letter among other pictures), judges every cut and every object that falls
// off the screen, counts the stages of the letter down, restarts the attempt
// after three wrong cuts, three lost letters or a stage ended by a lost
// letter, and when the last stage is done plays the celebration, stores the
// score and advances the stored reading progress.
//
// From the completing cut until the next attempt starts, further cuts and
// losses are not judged and a restart still pending is dropped, so a letter
// is scored, stored and celebrated once and never restarted under its
// celebration (the spawner and the cutting stroke stay live for 1.5 s).
// Leaving for the letter selection ends everything the letter still had
// pending (the celebration, restarts, prompts, the demonstration), so that
// none of it stops, covers or counts the letter picked next.
class ReadingAlphabetLevelManager : public Component {
  public:
    static inline ReadingAlphabetLevelManager* instance = nullptr;

    GameObject* player = nullptr; // the cutting stroke; shown only while the child may cut
    LearningTutorial* tutorial = nullptr;
    CharacterRelease* characterRelease = nullptr;
    LevelPerChar levelPerChar;
    std::shared_ptr<const LearningBelts> smallLetters, capitalLetters;
    // The longer side in screen pixels of the finished letter in its halo;
    // 0 shows the falling letter's own picture there.
    float haloLetterPixels = 0;
    // The same for the picture of the letter looked for, on the play view's card.
    float targetLetterPixels = 0;

    int characterIndex = 0;         // the letter chosen, 0 = A ... 25 = Z
    int characterAlphabetIndex = 0; // the letter of the attempt
    std::shared_ptr<Sprite> characterAlphabetSprite;
    int characterLevelIndex = 0; // the stage
    int noOfMainCharacters = 0;  // target letters still to account for in the stage
    int wrongCutCounter = 0;
    int fallOutCounter = 0;

    // The child chose a letter: its first stage starts.
    void OnCharacterButtonClicked(int characterNo);
    void OnAlphabetLevelStart();
    void OnAlphabetLevelStop();
    // The play view is left for the letter selection.
    void OnBackButtonClicked();
    // A cut reported by the cutting stroke.
    void PlayerColliderCheck(GameObject* cutObject);
    // An object that reached the bottom line.
    void ObjectFallOutOfScreen(GameObject* fallObject);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void Restart();
    void StageCheck();
    void CompleteLetter();
    void UpdateProgress();

    Routine PointOutAfterIdle();
    Routine PromptLetter();
    Routine SayWrongLetter(int letter);
    Routine RestartAfter1Sec();
    Routine OnGameOver();

    std::shared_ptr<const LearningBelts> learningBelts;
    // Cuts and losses are judged and pending restarts may fire: from an
    // attempt start until the letter is completed or left.
    bool judging = false;
};
