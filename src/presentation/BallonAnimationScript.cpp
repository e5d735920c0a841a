/*
 * Walks a balloon round a closed loop of offsets from its starting point. Start picks the offsets
 * and the first destination, and Update steps towards it and takes the next one on arrival.
 */
#include "presentation/BallonAnimationScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace {
constexpr float closeEnough = 0.1f;

Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep) {
    const Vector3 way = to - from;
    const float distance = way.Length();
    // With 0.3 left and a step of 0.5 it returns the target itself, so the balloon cannot
    // overshoot.
    if (distance <= maxStep || distance == 0) return to;
    return from + way * (maxStep / distance);
}
} // namespace

void BallonAnimationScript::Start() {
    // The upper bound is left out: 2 or 3 waypoints.
    const int count = Random::Range(2, 4);
    ballonPositionArray.clear();
    for (int i = 0; i < count; ++i) {
        const int x = Random::Range(-2, 2);
        const int y = Random::Range(-2, 2);
        ballonPositionArray.emplace_back(static_cast<float>(x), static_cast<float>(y), 0.0f);
    }
    startPosition = transform().Position();
    index = 0;
    destination = startPosition + ballonPositionArray[0];
}

void BallonAnimationScript::Update() {
    Transform& t = transform();
    t.SetPosition(MoveTowards(t.Position(), destination, ballonSpeed * Time::deltaTime));
    if (Vector3::Distance(t.Position(), destination) < closeEnough) {
        index = (index + 1) % ballonPositionArray.size();
        destination = startPosition + ballonPositionArray[index];
    }
}
