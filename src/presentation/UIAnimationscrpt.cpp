#include "presentation/UIAnimationscrpt.h"

#include "engine/Input.h"
#include "engine/SkeletonView.h"

void UIAnimationscrpt::Update() {
    if (Input::GetKeyDown("a")) animation1->SetAnimation("girl win", true);
}
