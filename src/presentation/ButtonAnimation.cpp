/*
 * Runs one endless animation routine, chosen by animationList when the button is enabled. The
 * scale and turn routines write to the transform, while the alpha one writes to the colour of an
 * Image or a SpriteRenderer through their common Tinted type.
 */
#include "presentation/ButtonAnimation.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace {
constexpr double phaseTime = 0.5;
constexpr float turnSpeed = 25; // degrees per second
} // namespace

void ButtonAnimation::OnEnable() {
    switch (animationList) {
    case ButtonAnimationList::ScaleChange:
        StartRoutine(ScaleChange());
        break;
    case ButtonAnimationList::RotationClockwise:
        StartRoutine(Rotation(turnSpeed));
        break;
    case ButtonAnimationList::RotationAntiClockwise:
        StartRoutine(Rotation(-turnSpeed));
        break;
    case ButtonAnimationList::AlphaChange:
        StartRoutine(AlphaChange(gameObject->GetComponent<Image>()));
        break;
    case ButtonAnimationList::SpriteAlphaChange:
        StartRoutine(AlphaChange(gameObject->GetComponent<SpriteRenderer>()));
        break;
    }
}

// Each phase starts at the scale where the last one ended, so the 1.5 s loop has no jump. With
// scaleFactor 0.25 the height grows to 1.25, shrinks back while the width grows to 1.25, then the
// width returns to 1.
Routine ButtonAnimation::ScaleChange() {
    const Vector3 rest{1, 1, 1};
    const Vector3 tall{1, 1 + scaleFactor, 1};
    const Vector3 wide{1 + scaleFactor, 1, 1};
    Vector3& scale = transform().localScale;
    while (true) {
        co_await Animate(phaseTime, [&](float t) { scale = Vector3::Lerp(rest, tall, t); });
        co_await Animate(phaseTime, [&](float t) { scale = Vector3::Lerp(tall, wide, t); });
        co_await Animate(phaseTime, [&](float t) { scale = Vector3::Lerp(wide, rest, t); });
    }
}

Routine ButtonAnimation::Rotation(float degreesPerSecond) {
    while (true) {
        transform().localEulerAngles.z += Time::deltaTime * degreesPerSecond;
        co_await NextFrame();
    }
}

Routine ButtonAnimation::AlphaChange(Tinted* picture) {
    if (!picture) {
        Log::Warn("Button animation on " + gameObject->Path() + " has nothing to fade");
        co_return;
    }
    const Color start = picture->color;
    while (true) {
        // The absolute sine keeps alpha within 0 to 1; with variable 1 it touches 0 about every
        // 3.14 s. Red, green and blue stay as first read.
        picture->color = {start.r, start.g, start.b,
                          std::abs(std::sin(static_cast<float>(Time::time) * variable))};
        co_await NextFrame();
    }
}
