/*
 * Counts physics time against a limit and, once past it, leads the hand along the stroke in
 * progress. An empty vectorArray means the hand is away: the first step past the limit fetches the
 * points and places the hand, later steps move it, and SendHandAway empties the array again.
 */
#include "writing/WritingTutorial.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "presentation/SoundManager.h"
#include "writing/CharacterFillScript.h"

namespace {
constexpr float comeSoonAfter = 0.25f; // seconds, for OnWrongSide
} // namespace

void WritingTutorial::OnEnable() {
    timeTill = firstTime;
    hand->SetActive(false);
}

void WritingTutorial::OnDisable() {
    SendHandAway();
}

void WritingTutorial::SendHandAway() {
    hand->SetActive(false);
    vectorArray.reset();
}

void WritingTutorial::OnRightColliderClick() {
    timeCounter = 0;
    SendHandAway();
    timeTill = whilePlaying;
}

void WritingTutorial::OnWrongSide() {
    // With a limit of 6 the count becomes 5.75. A hand already out stands still until the limit is
    // passed again.
    timeCounter = timeTill - comeSoonAfter;
}

void WritingTutorial::FixedUpdate() {
    const float step = Time::fixedDeltaTime;
    timeCounter += step;
    if (timeCounter <= timeTill) return;
    Transform& moved = hand->transform;
    if (!vectorArray) {
        // At least one point is needed, for front() here and for the modulo below.
        vectorArray = letter->GetCurrentLineEndPoints();
        counter = 0;
        hand->SetActive(true);
        moved.SetPosition(vectorArray->front());
        SoundManager::Instance->MakeSound(SoundTypeList::TutorialWrite);
        return;
    }
    const std::vector<Vector3>& points = *vectorArray;
    const Vector3 from = moved.Position();
    const Vector3 target = points[counter];
    const float left = Vector3::Distance(from, target);
    const float reach = speed * step;
    if (left > reach) {
        // With a reach of 0.06 and 0.24 left, the hand covers a quarter of the way.
        moved.SetPosition(from + (target - from) * (reach / left));
        return;
    }
    // On the point: after the last one the hand starts over from the first.
    moved.SetPosition(counter + 1 == points.size() ? points.front() : target);
    counter = (counter + 1) % points.size();
}
