/*
 * Enabling resets the letter budgets, fits the release line to the screen and starts SpawnRoutine,
 * which calls ReleaseOne on each tick that its gates allow. ReleaseOne chooses what falls, and
 * SpawnCharacters puts it into the next slot of the pool. Renderers, colliders and shatter scripts
 * are parallel lists read with one index, so they must match in length and order. The target, its
 * index and the counts have to be set before the component is enabled. The name given to a slot is
 * what later tells a target from a distractor.
 */
#include "reading/CharacterRelease.h"

#include <algorithm>
#include <climits>

#include "core/ModuleHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/fx/SpriteShatter.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"

namespace {
const Vector3 clearedPosition{0, -50, 0};
constexpr float widestRange = 7.5f; // half the release line on a wide screen
} // namespace

void CharacterRelease::Awake() {
    // Seeded from the shared source, so that a run started with --seed repeats.
    randomVariable.seed(static_cast<uint32_t>(Random::Range(0, INT_MAX)));
}

void CharacterRelease::Start() {
    distractorLetterSprites =
        ModuleHandler::ReadingLevel() == 1 ? &distractorSmallSprites : &distractorCapitalSprites;
}

void CharacterRelease::OnEnable() {
    cloudWidthRange = FittedWidthRange();
    // Clamped because the first letters have too few before them: index 5 gives 4 and 3, index 1
    // gives 0 and 0.
    lastLetter = std::max(characterIndex - 1, 0);
    secondLastLetter = std::max(characterIndex - 2, 0);
    // Both budgets are tested with >= 0 before they are lowered, so one enable allows up to 4 and
    // 5 of these letters, one more than the numbers here.
    noOfSecondLastIndex = 3;
    noOfLastIndex = 4;
    mainLetterColorIndex = Random::Range(0, 8);
    // Multiples of 3 are tested first: 3 and 6 take the third order, 5 takes the first and 4 the
    // second.
    intLetterArray = mainLetterColorIndex % 3 == 0   ? &intLetterArray3
                     : mainLetterColorIndex % 2 == 1 ? &intLetterArray1
                                                     : &intLetterArray2;
    mainLetterColorCounter = 0;
    StartRoutine(SpawnRoutine());
}

void CharacterRelease::OnDisable() {
    // When the scene closes the pool may be gone already; there is nothing to clear.
    if (gameObject->IsDestroyed()) return;
    for (size_t i = 0; i < fallingObjects.size(); ++i) {
        GameObject* slot = fallingObjects[i]->gameObject;
        slot->transform.SetPosition(clearedPosition);
        // Dropping the role name keeps a cleared slot from being taken for a target in the next
        // run.
        slot->name = nameAllCharacter;
        fallingObjects[i]->sprite = nullptr;
        slot->SetActive(false);
    }
    StopAllRoutines();
}

float CharacterRelease::FittedWidthRange() const {
    const Camera* camera = Camera::main;
    if (!camera) return widestRange;
    const auto worldX = [camera](float screenX) {
        return camera->ScreenToWorldPoint({screenX, 0, 0}).x;
    };
    float left = worldX(0), right = worldX(static_cast<float>(Screen::width));
    const float middle = (left + right) / 2;
    // Each button cuts off the side it stands on. Its centre is compared with the middle of the
    // screen, both doubled: a button from 4 to 6 on a screen from -9 to 9 gives 10 against 0, so
    // right becomes 4.
    for (const RectTransform* button : screenButtons) {
        float low = right, high = left;
        for (const Vector2& corner : button->ScreenCorners()) {
            low = std::min(low, worldX(corner.x));
            high = std::max(high, worldX(corner.x));
        }
        if (low + high < 2 * middle)
            left = std::max(left, high);
        else
            right = std::min(right, low);
    }
    const float centre = cloud->transform.Position().x;
    // The line is symmetric about the cloud, so the nearer side decides: left -8, right 6, centre
    // 0 and a margin of 1 leave 5. With no room the clamp gives 0 and everything falls from the
    // cloud's own x.
    const float room = std::min(right - centre, centre - left) - sideMargin;
    return std::clamp(room, 0.0f, widestRange);
}

void CharacterRelease::SetMaxDifferenceBetweenCharacter(int numbers) {
    // Zero makes ReleaseOne pick a target as long as one is left. The countdown is then reloaded
    // from the second field, and every other object takes one off it.
    maxDifferenceBetweenMainCharacters = 0;
    mainMaxDiffferenceBetweenMAniCharacters = numbers;
}

Color CharacterRelease::RandomColorGeneratorFunction() {
    // Moves 1 to 3 places on and wraps: with five colours, place 4 plus 3 gives 2. The array must
    // not be empty, as its size is the divisor.
    colorIndexCounter =
        (colorIndexCounter + Random::Range(1, 4)) % static_cast<int>(randomColorArray.size());
    return randomColorArray[colorIndexCounter];
}

int CharacterRelease::Draw(int low, int high) {
    // The standard distribution includes both its ends, hence high - 1; low must be less than
    // high.
    return std::uniform_int_distribution<int>(low, high - 1)(randomVariable);
}

Routine CharacterRelease::SpawnRoutine() {
    co_await Wait(1);
    while (true) {
        // The gates are read again on each tick, so the loop keeps running through a demonstration
        // and releases resume without a new enable.
        if ((noOfDistractors > 0 || noOfMainCharacters > 0) && !isTutorialOn) ReleaseOne();
        co_await Wait(2);
    }
}

void CharacterRelease::ReleaseOne() {
    const float offset = Random::Range(-cloudWidthRange, cloudWidthRange);
    spawnPosition = cloud->transform.Position() + Vector3(offset, 0, 0);

    // A target letter by chance (99 in 600) or when the spacing is used up.
    if ((Draw(-500, 100) > 0 || maxDifferenceBetweenMainCharacters == 0) &&
        noOfMainCharacters >= 1) {
        --noOfMainCharacters;
        maxDifferenceBetweenMainCharacters = mainMaxDiffferenceBetweenMAniCharacters;
        SpawnCharacters(mainCharacter, nameMainCharacter);
        return;
    }

    std::shared_ptr<Sprite> picture;
    std::string name;
    // 400 of the 500 values allow a letter. The spacing permits at most two letters between
    // pictures, and index 0 has no earlier letter to offer.
    const bool tryLetter =
        Draw(-100, 400) >= 0 && maxDifferenceBetweenDistractor != 0 && characterIndex != 0;
    // 9 of the 20 values choose the letter two back. Otherwise, or when its budget is spent, the
    // previous letter is used, and when that is spent too a picture falls.
    if (tryLetter && Draw(-10, 10) >= 1 && noOfSecondLastIndex >= 0) {
        picture = (*distractorLetterSprites)[secondLastLetter];
        name = std::to_string(secondLastLetter);
        --noOfSecondLastIndex;
        --maxDifferenceBetweenDistractor;
    } else if (tryLetter && noOfLastIndex >= 0) {
        picture = (*distractorLetterSprites)[lastLetter];
        name = std::to_string(lastLetter);
        --noOfLastIndex;
        --maxDifferenceBetweenDistractor;
    } else {
        picture = distractorSprites[Draw(0, static_cast<int>(distractorSprites.size()))];
        name = nameDistractorCharacter;
        maxDifferenceBetweenDistractor = mainMaxDiffferenceBetweenDistractor;
    }
    --maxDifferenceBetweenMainCharacters;
    SpawnCharacters(picture, name);
}

void CharacterRelease::SpawnCharacters(const std::shared_ptr<Sprite>& picture,
                                       const std::string& objectName) {
    // Advanced before use, so the slots are taken in a ring, and a slot is reused after a full
    // round even if its object is still falling.
    index = (index + 1) % static_cast<int>(fallingObjects.size());
    SpriteRenderer* renderer = fallingObjects[index];
    GameObject* slot = renderer->gameObject;
    slot->SetActive(true);
    renderer->sprite = picture;
    slot->transform.SetPosition(spawnPosition);
    if (!picture) return;

    // A reused slot can still carry the tilt and speed of its last fall.
    slot->transform.localEulerAngles = {0, 0, 0};
    if (auto* body = slot->GetComponent<Rigidbody2D>()) body->velocity = {};
    BoxCollider2D* box = fallingObjectsBoxCollider[index];
    box->SetEnabled(true);

    // Every picture draws a tint, so the rotation moves on even when the colour is replaced below.
    renderer->color = RandomColorGeneratorFunction();
    slot->name = objectName;
    if (objectName == nameDistractorCharacter) {
        renderer->color = Color(1, 1, 1, 1); // the picture keeps its own colours
    } else if (objectName == nameMainCharacter) {
        // The chosen order is walked entry by entry. With a start of 3, the third order (7, 5,
        // ...) and ten colours, the first targets get tints 0 and 8.
        const int count = static_cast<int>(randomMainLetterColorArray.size());
        renderer->color = randomMainLetterColorArray
            [(mainLetterColorIndex + (*intLetterArray)[mainLetterColorCounter % 8]) % count];
        ++mainLetterColorCounter;
    }
    // The collider covers the picture as drawn; the box is scaled with the object.
    box->size = picture->SizeInUnits();
    fallingObjectsExplodeScript[index]->Rebuild();
}
