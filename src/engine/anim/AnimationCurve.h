#pragma once
#include <vector>

// One key of a curve: the value at a time and the slopes (value per second)
// with which the curve arrives at the key and leaves it. An infinite tangent
// makes the segment next to it a step.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

// A value over time, as drawn in a curve editor: cubic Hermite segments
// between neighbouring keys, flat before the first key and after the last.
class AnimationCurve {
  public:
    AnimationCurve() = default;
    // The keys in any order; they are kept sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // From (t0, v0) to (t1, v1), starting and ending with a zero slope.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    // The same value from t0 to t1 (and, being flat outside, everywhere).
    static AnimationCurve Constant(float t0, float t1, float value);

    void AddKey(Keyframe key);
    const std::vector<Keyframe>& Keys() const { return keys; }
    bool Empty() const { return keys.empty(); }

    // The curve's value at time t; 0 when it has no keys. Between two keys
    // it is the Hermite blend of their values with the left key's
    // outTangent and the right key's inTangent scaled by the interval; when
    // either tangent is infinite, the left value holds until the right key.
    float Evaluate(float t) const;
    // The value of the last key at or before t (the first key's value before
    // it), as if every tangent were infinite; 0 when it has no keys.
    float EvaluateStep(float t) const;

  private:
    std::vector<Keyframe> keys;
};
