/*
 * Plays the demonstration in stages. Search finds the pool slot of the target letter, and Update
 * waits until that letter is below y 0, then freezes the pool, holds the spawner and sweeps the
 * hand. EndTest watches for the letter's object to go inactive and starts HandRoutine, whose
 * Deactivate undoes the freeze and disables the component. While searchHandle is set, the slot
 * index is not yet valid for this attempt.
 */
#include "reading/LearningTutorial.h"

#include "core/ScoreManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "reading/CharacterRelease.h"
#include "reading/Movedownward.h"

namespace {
const Vector3 sweepHalfWidth{2, 0, 0}; // the hand sweeps from 2 units left to 2 right
constexpr float handSpeed = 3;         // world units per second
constexpr float turnDistance = 0.25f;
constexpr double searchDelay = 1.5;
constexpr double handDelay = 0.65;

Vector3 MoveTowards(Vector3 from, Vector3 to, float step) {
    const Vector3 way = to - from;
    const float distance = way.Length();
    // The last step lands exactly on the target, and a distance of zero returns here before it
    // could be a divisor.
    return distance <= step ? to : from + way * (step / distance);
}
} // namespace

void LearningTutorial::OnEnable() {
    objectAtMid = false;
    searchHandle = StartRoutine(Search());
    player->SetActive(false);
}

// The spawner's first release, 1 s after the attempt starts, is a target
// letter, so the search at 1.5 s finds it.
Routine LearningTutorial::Search() {
    co_await Wait(searchDelay);
    for (size_t i = 0; i < objectList.size(); ++i) {
        const GameObject* object = objectList[i]->gameObject;
        if (object->ActiveInHierarchy() && object->name == CharacterRelease::nameMainCharacter)
            tempObjectIndex = static_cast<int>(i);
    }
    // An empty handle tells Update and EndTest that tempObjectIndex can now be used.
    searchHandle = {};
}

void LearningTutorial::Update() {
    const Transform& letter = objectList[tempObjectIndex]->transform();
    if (!objectAtMid) {
        // The end test runs here as well, so a letter that goes inactive before reaching the
        // middle still ends the demonstration.
        if (searchHandle || letter.Position().y >= 0) {
            EndTest();
            return;
        }
        StartRoutine(Blink());
        StopALLObject();
        objectAtMid = true;
        hand->gameObject->SetActive(true);
        hand->transform().SetPosition(letter.Position() - sweepHalfWidth);
        chaarRelease->isTutorialOn = true;
        hand->SetEnabled(true);
    }
    Transform& h = hand->transform();
    const Vector3 target = letter.Position() + sweepHalfWidth;
    h.SetPosition(MoveTowards(h.Position(), target, handSpeed * Time::deltaTime));
    // Jumps back to the left just short of the end, so a sweep covers about 3.75 units and takes
    // about 1.25 s. It repeats until the letter is gone.
    if (Vector3::Distance(h.Position(), target) < turnDistance)
        h.SetPosition(letter.Position() - sweepHalfWidth);
    EndTest();
}

// Once the letter is gone, the child's turn comes 0.65 s later. (Started once:
// starting it again every frame would end the demonstration the same way.)
void LearningTutorial::EndTest() {
    if (!objectList[tempObjectIndex]->gameObject->ActiveInHierarchy() && !searchHandle &&
        !IsRunning(handHandle))
        handHandle = StartRoutine(HandRoutine());
}

Routine LearningTutorial::HandRoutine() {
    co_await Wait(handDelay);
    player->SetActive(true);
    ScoreManager::instance->StartTimer();
    // Comes last because it stops all routines of this component, this one included.
    Deactivate();
}

// Shows the stroke after 2 s, then repeats 2 s with the hand visible, 4 s hidden and 2 s visible.
// The loop has no exit of its own; Deactivate stops it.
Routine LearningTutorial::Blink() {
    co_await Wait(wait2Sec);
    player->SetActive(true);
    while (true) {
        co_await Wait(wait2Sec);
        handRendarer->SetEnabled(false);
        co_await Wait(4);
        handRendarer->SetEnabled(true);
        co_await Wait(wait2Sec);
    }
}

void LearningTutorial::Deactivate() {
    StopAllRoutines();
    StartAll();
    // Blink may have been stopped in its hidden phase, which would leave the hand invisible in the
    // next demonstration.
    handRendarer->SetEnabled(true);
    hand->gameObject->SetActive(false);
    chaarRelease->isTutorialOn = false;
    objectAtMid = false;
    SetEnabled(false);
}

void LearningTutorial::StopALLObject() {
    for (Movedownward* mover : objectList)
        mover->SetEnabled(false);
}

void LearningTutorial::StartAll() {
    for (Movedownward* mover : objectList)
        mover->SetEnabled(true);
}
