/*
 * Picks one table of animation names and plays entries from it on two avatars.
 * SetAnimationStringArray, run on waking, keeps a pointer to the table, so a later change of
 * gender or progress shows only after it is called again. ShowUIAnimation combines the slide with
 * the same play step.
 */
#include "presentation/AnimationControl.h"

#include "engine/anim/SkeletonView.h"
#include "engine/core/Routine.h"
#include "presentation/CharacterAnimationHandler.h"

void AnimationControl::SetAnimationStringArray() {
    characterAnimationArray = &CharacterAnimationHandler::AnimationTableFor(
        gameSubscription->gender, gameSubscription->LevelList);
}

void AnimationControl::Play(SkeletonView* view, CharacterAnimationPosition kind) const {
    if (!view) return;
    // The idle name goes first, so each play starts from idle even when the same kind is asked for
    // twice.
    view->SetAnimationName(
        (*characterAnimationArray)[static_cast<int>(CharacterAnimationPosition::Idle)]);
    view->SetAnimationName((*characterAnimationArray)[static_cast<int>(kind)]);
}

void AnimationControl::SetAnimation(CharacterAnimationPosition animationString) {
    Play(characterAnimation, animationString);
}

void AnimationControl::SetUIAnimation(CharacterAnimationPosition animationName) {
    Play(UIAnimation, animationName);
}

void AnimationControl::ShowUIAnimation(CharacterAnimationPosition animationString) {
    if (!UIAnimation) return;
    StopAllRoutines();
    ResetPosition();
    StartRoutine(Animate(4, [this](float progress) {
        // Both ends are read again at each step, so the slide follows markers that move meanwhile.
        const Vector3 from = UIAnimation->PositionOf(*leftposition);
        const Vector3 to = UIAnimation->PositionOf(*rightPosition);
        const float eased = curve.Evaluate(progress); // Lerp clamps it to 0..1
        UIAnimation->SetPosition(
            {Mathf::Lerp(from.x, to.x, eased), Mathf::Lerp(from.y, to.y, eased), 0});
    }));
    SetUIAnimation(animationString);
}

void AnimationControl::ResetPosition() {
    if (UIAnimation) UIAnimation->SetPosition(UIAnimation->PositionOf(*leftposition));
}
