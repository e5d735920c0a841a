/*
 * Samples a value over time from keys that are kept sorted by time. The constructor sorts and
 * AddKey inserts in place, and both evaluators rely on that order for their binary search.
 * Evaluate blends the two keys around the time, while EvaluateStep just takes the last key
 * reached.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace {
bool ByTime(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}
} // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> k) : keys(std::move(k)) {
    std::stable_sort(keys.begin(), keys.end(), ByTime);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Two keys at the same time would divide by zero, so the slope is 0 there.
    const float slope = t1 == t0 ? 0 : (v1 - v0) / (t1 - t0);
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve({{t0, value, 0, 0}, {t1, value, 0, 0}});
}

void AnimationCurve::AddKey(Keyframe key) {
    // Inserting after keys of equal time keeps them in the order they were added.
    keys.insert(std::upper_bound(keys.begin(), keys.end(), key, ByTime), key);
}

float AnimationCurve::Evaluate(float t) const {
    if (keys.empty()) return 0;
    if (!(t > keys.front().time)) return keys.front().value; // also when t is NaN
    if (t >= keys.back().time) return keys.back().value;
    // The segment [left, right) that holds t; both exist since t is inside.
    auto right = std::upper_bound(keys.begin(), keys.end(), Keyframe{t}, ByTime);
    const Keyframe& k0 = *(right - 1);
    const Keyframe& k1 = *right;
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
    // Never zero, even with duplicate times: upper_bound makes k1.time greater than t, and k0.time
    // is at most t.
    const float dt = k1.time - k0.time;
    const float s = (t - k0.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    // EaseInOut(0, 0, 2, 10) at t = 0.5 has s = 0.25 and h01 = 0.15625, which gives 1.5625.
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

float AnimationCurve::EvaluateStep(float t) const {
    if (keys.empty()) return 0;
    auto after = std::upper_bound(keys.begin(), keys.end(), Keyframe{t}, ByTime);
    return after == keys.begin() ? keys.front().value : (after - 1)->value;
}
