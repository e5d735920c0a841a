/*
 * Drives the scale from one endless routine, started once the transform has been found.
 */
#include "menu/TrainAnimationScript.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace {
constexpr double phaseTime = 0.75;
}

void TrainAnimationScript::Start() {
    uiTransform = &RectTransform::Of(*gameObject);
    StartRoutine(Breathe());
}

Routine TrainAnimationScript::Breathe() {
    const Vector3 rest{1, 1, 1};
    // Worked out once: a factor of 0.05 gives 1.05, and a later change of scaleFactor does not
    // reach the running routine.
    const Vector3 stretched{1, 1 + scaleFactor, 1};
    Vector3& scale = uiTransform->transform().localScale;
    while (true) {
        co_await Animate(phaseTime, [&](float t) { scale = Vector3::Lerp(rest, stretched, t); });
        co_await Animate(phaseTime, [&](float t) { scale = Vector3::Lerp(stretched, rest, t); });
    }
}
