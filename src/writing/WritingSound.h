#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"

class AudioClip;
class AudioSource;

// The chime for every point reached while tracing, on a player of its own:
// the clips of the list one after another, starting over after the last.
// The place in the list carries over from one letter to the next.
class WritingSound : public Component {
  public:
    std::vector<std::shared_ptr<AudioClip>> soundList;
    AudioSource* audioSource = nullptr;

    void PlayChime();

  private:
    size_t counter = 0;
};
