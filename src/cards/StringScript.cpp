/*
 * Draws the string and takes it away again through a single erase routine. GenerateString cancels
 * that routine before reusing the line, SecondPointOnLine moves the free end, and EraseLine starts
 * the routine, which reads retractLine only after its wait.
 */
#include "cards/StringScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/LineRenderer.h"

void StringScript::GenerateString(Vector3 position) {
    StopRoutine(eraseHandle);
    eraseHandle = {};
    transform().SetPosition(position);
    lineRenderer->SetEnabled(true);
    lineRenderer->startWidth = lineRenderer->endWidth = width;
    lineRenderer->SetPositionCount(2);
    lineRenderer->SetPosition(0, position);
    lineRenderer->SetPosition(1, position);
    PlaceSparkles(position);
    particle->Play();
}

void StringScript::SecondPointOnLine(Vector3 position) {
    lineRenderer->SetPosition(1, position);
    PlaceSparkles(position);
}

void StringScript::EraseLine() {
    // A repeated request replaces the running erase, so two routines never change the line
    // together.
    StopRoutine(eraseHandle);
    eraseHandle = StartRoutine(Erase());
}

// Two frames let a drop's verdict set retractLine first.
Routine StringScript::Erase() {
    co_await NextFrame();
    co_await NextFrame();
    if (retractLine) {
        // Every step scales from this saved width, since the line's own width shrinks meanwhile.
        // With the linear curve, 0.25 is 0.125 halfway.
        const float w0 = lineRenderer->startWidth;
        co_await Animate(dissolveTime, [this, w0](float i) {
            const float w = Mathf::Lerp(w0, 0, disappearingCurve.Evaluate(i));
            lineRenderer->startWidth = lineRenderer->endWidth = w;
        });
    } else {
        // Both ends are copied first because each step overwrites point 1.
        const Vector3 from = lineRenderer->points[1];
        const Vector3 to = lineRenderer->points[0];
        co_await Animate(pullBackTime, [this, from, to](float i) {
            SecondPointOnLine(Vector3::Lerp(from, to, i));
        });
    }
    Hide();
    // A right verdict counts for one erase only; the next one pulls back unless told otherwise.
    retractLine = false;
    eraseHandle = {};
}

void StringScript::Hide() {
    particle->Stop();
    lineRenderer->SetEnabled(false);
}

void StringScript::PlaceSparkles(Vector3 position) {
    particle->transform().SetPosition(position);
}
