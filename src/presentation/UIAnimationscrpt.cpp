#include "presentation/UIAnimationscrpt.h"

#include "engine/core/Input.h"
#include "engine/anim/SkeletonView.h"

void UIAnimationscrpt::Update() {
    if (Input::GetKeyDown("a")) animation1->SetAnimation("girl win", true);
}
