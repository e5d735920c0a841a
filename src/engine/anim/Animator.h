#pragma once
#include <map>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"

// Plays one named state (an AnimationClip) at a time on its object and the
// object's descendants.
//
// It advances in LateUpdate, after Update and the routines, so the tracks of
// a playing state win over values that game code set earlier in the same
// frame, and a state played from Update or a routine shows its first frame
// in that very frame. Properties without a track are left to the game. The
// first LateUpdate after Play shows the clip at time 0; each later one
// advances it by Time::deltaTime. A looping state wraps around. A state that
// does not loop shows its last frame when it reaches its end and then stops
// writing, so that pose holds until something else changes it.
class Animator : public Component {
  public:
    // Played whenever the animator becomes live, unless empty.
    std::string defaultState;

    // Adds a state, or replaces the one of the same name.
    void AddState(const std::string& name, AnimationClip clip);
    // Starts a state from its beginning, also the one already playing. An
    // unknown name logs one line and changes nothing. Tracks whose target is
    // missing are named in a warning and skipped.
    void Play(const std::string& name);
    // The state played last; empty before any.
    const std::string& CurrentState() const { return current; }
    // A state was played and, unless it loops, has not reached its end.
    bool IsPlaying() const { return clip && !finished; }
    // Seconds played over the clip's length: for a looping state its whole
    // number counts the rounds done; for one that does not loop it stops at 1.
    float NormalizedTime() const;

  protected:
    void OnEnable() override;
    void LateUpdate() override;

  private:
    GameObject* Target(const AnimationTrack& track) const;
    void WarnAboutMissingTargets() const;
    float ClipTime() const;
    void Apply(float clipTime) const;

    std::map<std::string, AnimationClip> states;
    std::string current;
    const AnimationClip* clip = nullptr; // the current state's clip
    double elapsed = 0;                  // seconds since the state was played
    bool showFirstFrame = false;
    bool finished = false;
};
