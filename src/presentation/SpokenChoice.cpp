/*
 * Speaks a question and then its choices in order when enabled, letting the speech player finish
 * before each. Say ends this tour and speaks one choice at once.
 */
#include "presentation/SpokenChoice.h"

#include "engine/core/Time.h"
#include "presentation/SoundManager.h"

namespace {
void Speak(SoundTypeList voice) {
    if (SoundManager::Instance) SoundManager::Instance->MakeSound(voice);
}
} // namespace

void SpokenChoice::OnEnable() {
    StartRoutine(Tour());
}

void SpokenChoice::Say(int index) {
    // The tour ends even when the index is out of range and nothing is said.
    StopAllRoutines();
    if (index >= 0 && index < static_cast<int>(choices.size())) Speak(choices[index]);
}

Routine SpokenChoice::AfterSpeech() {
    // Limits each wait, so a clip that goes on playing cannot hold up the tour forever.
    const double giveUp = Time::time + patience;
    co_await WaitUntil([giveUp] {
        return !SoundManager::Instance || !SoundManager::Instance->Speaking() ||
               Time::time >= giveUp;
    });
}

// What is being said when the screen opens (the avatar just chosen) is let
// finish first.
Routine SpokenChoice::Tour() {
    co_await AfterSpeech();
    Speak(question);
    for (const SoundTypeList choice : choices) {
        // Lets a frame pass before asking whether the clip just started is playing; an answer of
        // no would let the next choice cut it off.
        co_await NextFrame();
        co_await AfterSpeech();
        Speak(choice);
    }
}
