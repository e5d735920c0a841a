#pragma once
#include <array>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

class BoxCollider2D;
class GameObject;
class RectTransform;
class SpriteRenderer;
class SpriteShatter;
struct Sprite;

// The spawner of the reading game. While enabled it releases one object of
// its pool every 2 s (the first 1 s after the enable) from a random point on
// a line through the cloud: a copy of the target letter, a plain distractor
// picture or an earlier letter of the alphabet, named after its role ("Main",
// "Distractors" or the letter's index) and tinted. Disabling it clears the
// pool.
class CharacterRelease : public Component {
  public:
    std::shared_ptr<Sprite> mainCharacter;
    std::vector<std::shared_ptr<Sprite>> distractorSprites;
    std::vector<std::shared_ptr<Sprite>> distractorCapitalSprites; // A to Z
    std::vector<std::shared_ptr<Sprite>> distractorSmallSprites;   // a to z
    // The pool, one entry per falling object in each list, same order.
    std::vector<SpriteRenderer*> fallingObjects;
    std::vector<SpriteShatter*> fallingObjectsExplodeScript;
    std::vector<BoxCollider2D*> fallingObjectsBoxCollider;
    int noOfMainCharacters = 0; // target letters still to release
    int noOfDistractors = 0;    // only gates the spawning; never counted down
    GameObject* cloud = nullptr;
    bool isTutorialOn = false; // the hand demonstration holds the releases
    std::vector<Color> randomColorArray;
    std::vector<Color> randomMainLetterColorArray;
    int characterIndex = 0;
    // Interface buttons whose columns the falling objects keep out of (the
    // buttons along the top), and the room every object keeps from them and
    // from the screen's sides, in world units (half the widest picture and a
    // gap). At every enable the release line is narrowed to fit the screen.
    std::vector<const RectTransform*> screenButtons;
    float sideMargin = 0;

    static inline const std::string nameMainCharacter = "Main";
    static inline const std::string nameDistractorCharacter = "Distractors";
    static inline const std::string nameAllCharacter = "Cleared";

    // The next pick is a target letter; then at most `numbers` other objects
    // fall between two target letters.
    void SetMaxDifferenceBetweenCharacter(int numbers);
    // The next tint from randomColorArray, never the same one twice in a row
    // when it holds four colours or more.
    Color RandomColorGeneratorFunction();

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    Routine SpawnRoutine();
    void ReleaseOne();
    void SpawnCharacters(const std::shared_ptr<Sprite>& picture, const std::string& objectName);
    // Half the length of the release line that fits on the screen, clear of
    // the buttons and the margin, at most 7.5 world units.
    float FittedWidthRange() const;
    // An integer in [low, high) from the picks' own generator.
    int Draw(int low, int high);

    int maxDifferenceBetweenMainCharacters = 0;
    int mainMaxDiffferenceBetweenMAniCharacters = 0;
    int maxDifferenceBetweenDistractor = 2;
    const int mainMaxDiffferenceBetweenDistractor = 2;
    int lastLetter = 0, secondLastLetter = 0;
    int noOfSecondLastIndex = 3, noOfLastIndex = 4;
    float cloudWidthRange = 7.5f;
    Vector3 spawnPosition;
    int index = 0;
    int colorIndexCounter = 0;
    int mainLetterColorIndex = 0;
    int mainLetterColorCounter = 0;
    static constexpr std::array<int, 8> intLetterArray1 = {3, 1, 7, 4, 2, 5, 0, 6};
    static constexpr std::array<int, 8> intLetterArray2 = {2, 0, 5, 4, 3, 7, 1, 6};
    static constexpr std::array<int, 8> intLetterArray3 = {7, 5, 2, 4, 3, 1, 6, 0};
    const std::array<int, 8>* intLetterArray = &intLetterArray1;
    const std::vector<std::shared_ptr<Sprite>>* distractorLetterSprites = &distractorCapitalSprites;
    std::mt19937 randomVariable;
};
