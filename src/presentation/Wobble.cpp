/*
 * Adds a decaying sine to the object's z angle each frame and puts the saved angle back when the
 * routine ends or the component is disabled.
 */
#include "presentation/Wobble.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void Wobble::Play() {
    // A replay keeps the saved angle: the current one is mid-swing and would otherwise become the
    // new rest.
    if (rocking)
        StopAllRoutines();
    else
        restAngle = gameObject->transform.localEulerAngles.z;
    rocking = true;
    StartRoutine(Rock());
}

void Wobble::OnDisable() {
    Settle();
}

void Wobble::Settle() {
    if (!rocking) return;
    rocking = false;
    gameObject->transform.localEulerAngles.z = restAngle;
}

Routine Wobble::Rock() {
    float t = 0;
    while (t < 1) {
        t = std::min(1.0f, t + Time::deltaTime / duration);
        const float swing = std::sin(2 * std::numbers::pi_v<float> * swings * t);
        gameObject->transform.localEulerAngles.z = restAngle + amplitude * (1 - t) * swing;
        co_await NextFrame();
    }
    Settle();
}
