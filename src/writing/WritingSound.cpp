/*
 * Plays the next clip at each call, cutting off one still sounding; an empty list stays silent.
 */
#include "writing/WritingSound.h"

#include "engine/audio/AudioSource.h"

void WritingSound::PlayChime() {
    if (soundList.empty()) return;
    if (audioSource->IsPlaying()) audioSource->Stop();
    audioSource->clip = soundList[counter];
    audioSource->Play();
    counter = (counter + 1) % soundList.size();
}
