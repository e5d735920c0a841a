/*
 * Polls the keyboard every frame and hands a press of A to the skeleton as a looping animation.
 */
#include "presentation/UIAnimationscrpt.h"

#include "engine/anim/SkeletonView.h"
#include "engine/core/Input.h"

void UIAnimationscrpt::Update() {
    if (Input::GetKeyDown("a")) animation1->SetAnimation("girl win", true);
}
