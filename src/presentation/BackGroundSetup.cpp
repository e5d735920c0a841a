/*
 * Swings the rainbow half a turn: RainbowAnimation only starts the routine, and Swing sets the
 * angle until it ends.
 */
#include "presentation/BackGroundSetup.h"

#include "engine/core/GameObject.h"

namespace {
constexpr double swingTime = 2;
}

void BackGroundSetup::RainbowAnimation() {
    StartRoutine(Swing());
}

Routine BackGroundSetup::Swing() {
    Transform& turned = rainbow->transform;
    co_await Animate(swingTime, [&](float t) {
        turned.SetEulerAngles({0, 0, Mathf::Lerp(180, 0, t)});
    });
}
