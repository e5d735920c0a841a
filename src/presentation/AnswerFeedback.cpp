/*
 * Turns right and wrong answers into particle bursts, cues and delayed speech. Right and Wrong
 * react at once and keep the streak, while Cheer and Repeat run as routines that first wait a
 * fixed time and then let WhenQuiet hold them until the speech player is free. The one pending
 * letter repeat is tracked in repeat, so it can be replaced or cancelled.
 */
#include "presentation/AnswerFeedback.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "presentation/SoundManager.h"

void AnswerFeedback::Awake() {
    instance = this;
}

void AnswerFeedback::OnDestroy() {
    // Another instance may have registered itself since, and its pointer must survive this one's
    // end.
    if (instance == this) instance = nullptr;
}

void AnswerFeedback::Right(Vector3 where) {
    Burst(rightSparkles, where);
    if (SoundManager::Instance) SoundManager::Instance->PlayCue(SoundTypeList::RightCue);
    Forget();
    ++streak;
    // With cheerAfter at 3 the cheer follows answers 3, 6, 9 and so on. Zero or less turns it off,
    // and the test also guards the remainder against division by zero.
    if (cheerAfter > 0 && streak % cheerAfter == 0) StartRoutine(Cheer());
}

void AnswerFeedback::Wrong(Vector3 where) {
    Burst(wrongPuffs, where);
    if (SoundManager::Instance) SoundManager::Instance->PlayCue(SoundTypeList::WrongCue);
    streak = 0;
}

void AnswerFeedback::Sparkle(Vector3 where) const {
    Burst(rightSparkles, where);
}

void AnswerFeedback::Fade(GameObject& object) const {
    if (auto* renderer = object.GetComponent<SpriteRenderer>()) renderer->color = fadedTint;
}

// The effect's bursts are emitted at once where the answer was, so that
// two of them in one frame (a pair of cards) sparkle at both places.
void AnswerFeedback::Burst(ParticleSystem* effect, Vector3 where) {
    if (!effect) return;
    effect->gameObject->transform.SetPosition(where);
    for (const ParticleSystem::Burst& burst : effect->bursts)
        effect->Emit(burst.count);
}

void AnswerFeedback::RepeatLetter(int letter, float after) {
    Forget();
    repeat = StartRoutine(Repeat(letter, after));
}

void AnswerFeedback::Forget() {
    if (repeat) StopRoutine(repeat);
    repeat = {};
}

bool AnswerFeedback::Speaking() {
    return SoundManager::Instance && SoundManager::Instance->Speaking();
}

Routine AnswerFeedback::WhenQuiet(float patience) {
    const double giveUp = Time::time + patience;
    co_await WaitUntil([giveUp] { return !Speaking() || Time::time >= giveUp; });
}

// The encouragement never cuts off a letter name or the praise.
Routine AnswerFeedback::Cheer() {
    co_await Wait(cheerDelay);
    co_await WhenQuiet(cheerPatience);
    // WhenQuiet also returns when patience runs out, so speech may still be going on; the cheer is
    // then dropped.
    if (!Speaking() && SoundManager::Instance)
        SoundManager::Instance->MakeSound(SoundTypeList::Appreciation);
}

Routine AnswerFeedback::Repeat(int letter, float after) {
    co_await Wait(after);
    co_await WhenQuiet(cheerPatience);
    if (!Speaking() && SoundManager::Instance) SoundManager::Instance->MakeAlphabetSound(letter);
    // Clearing the handle leaves Forget nothing to stop once the repeat has ended by itself.
    repeat = {};
}
