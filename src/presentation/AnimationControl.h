#pragma once
#include "core/Constants.h"
#include "core/Enumerations.h"
#include "core/GameSubscriptionStatus.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"

class ParticleSystem;
class SkeletonView;
class Transform;

// The avatar of the matching and memory scenes: plays a kind on the avatar
// standing in the scene, and slides a second avatar across the screen while
// it plays the same kind. Either avatar may be absent; then its calls do
// nothing. Kinds are played as in CharacterAnimationHandler (idle name, then
// the kind's name) but never return to idle by themselves.
class AnimationControl : public Component {
  public:
    SkeletonView* characterAnimation = nullptr;
    // Played by the memory game at its end.
    ParticleSystem* animationParticle = nullptr;
    SkeletonView* UIAnimation = nullptr;
    // Start and end of the slide.
    Transform* leftposition = nullptr;
    Transform* rightPosition = nullptr;
    // Easing of the slide, read from 0 to 1.
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
    GameSubscriptionStatus* gameSubscription = &GameSubscriptionStatus::Shared();

    // Chooses the name table from the record's gender and progress number.
    void SetAnimationStringArray();
    void SetAnimation(CharacterAnimationPosition animationString);
    void SetUIAnimation(CharacterAnimationPosition animationName);
    // Stops a slide under way, puts UIAnimation at leftposition and slides it
    // to rightPosition in 4 s, playing the kind.
    void ShowUIAnimation(CharacterAnimationPosition animationString);
    void ResetPosition();

  protected:
    void Awake() override { SetAnimationStringArray(); }

  private:
    void Play(SkeletonView* view, CharacterAnimationPosition kind) const;

    const Constants::AnimationTable* characterAnimationArray = &Constants::boycharacterAnimations;
};
