/*
 * Checks the values AnimationCurve gives between, on and outside its keys. One table test runs
 * curves through Evaluate, which blends smoothly using the tangents. The others check that AddKey
 * sorts by time and that EvaluateStep ignores tangents and holds key values. The tests share no
 * mutable state, so their order does not matter.
 */
#include "engine/anim/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

constexpr float inf = std::numeric_limits<float>::infinity();

struct Case {
    std::string what;
    AnimationCurve curve;
    float t;
    float expected;
};

// Three keys with non-zero tangents; expected values worked out by hand from
// h00 v0 + h10 dt out0 + h01 v1 + h11 dt in1.
const AnimationCurve threeKeys({{0, 0, 0, 2}, {1, 1, -1, 0.5f}, {3, 0, 0, 0}});

TEST(AnimationCurveTest, EvaluatesLikeAnEditorCurve) {
    // An eased quarter is 3(0.25^2) - 2(0.25^3) = 0.15625, so the ease from 10 to 30 over times 2
    // to 6 gives 10 + 20 * 0.15625 = 13.125 at time 3. Tangents are per unit of time and need
    // scaling by the segment's length: threeKeys at 1.5 is a quarter into a segment 2 long, giving
    // 0.84375 * 1 + 0.140625 * 2 * 0.5 = 0.984375.
    const std::vector<Case> cases = {
        {"no keys", AnimationCurve(), 0.3f, 0},
        {"single key before", AnimationCurve({{1, 7, 3, 3}}), 0, 7},
        {"single key after", AnimationCurve({{1, 7, 3, 3}}), 5, 7},
        {"ease midpoint", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        {"ease quarter", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        {"ease three quarters", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.75f, 0.84375f},
        {"ease over a longer span", AnimationCurve::EaseInOut(2, 10, 6, 30), 3, 13.125f},
        {"linear", AnimationCurve::Linear(1, 2, 3, 6), 1.5f, 3},
        {"linear falling", AnimationCurve::Linear(0, 1, 2, 0), 1.5f, 0.25f},
        {"before the first key", AnimationCurve::Linear(1, 2, 3, 6), -4, 2},
        {"after the last key", AnimationCurve::Linear(1, 2, 3, 6), 9, 6},
        {"constant", AnimationCurve::Constant(0, 2, 0.4f), 1.3f, 0.4f},
        {"step by out tangent", AnimationCurve({{0, 1, 0, inf}, {1, 5, 0, 0}}), 0.99f, 1},
        {"step by in tangent", AnimationCurve({{0, 1, 0, 0}, {1, 5, inf, 0}}), 0.5f, 1},
        {"step reaches the right key", AnimationCurve({{0, 1, 0, inf}, {1, 5, 0, 0}}), 1, 5},
        {"keys given out of order", AnimationCurve({{1, 1, 1, 1}, {0, 0, 1, 1}}), 0.25f, 0.25f},
        {"three keys, first segment", threeKeys, 0.5f, 0.875f},
        {"three keys, on the middle key", threeKeys, 1, 1},
        {"three keys, second segment quarter", threeKeys, 1.5f, 0.984375f},
        {"three keys, second segment midpoint", threeKeys, 2, 0.625f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.curve.Evaluate(c.t), c.expected, 1e-5f) << c.what;
}

TEST(AnimationCurveTest, AddKeyKeepsTimeOrder) {
    AnimationCurve curve;
    curve.AddKey({2, 20});
    curve.AddKey({0, 0});
    curve.AddKey({1, 10});
    // The fatal form ends the test here on a wrong count, before the indexing below could run past
    // the end.
    ASSERT_EQ(curve.Keys().size(), 3u);
    EXPECT_EQ(curve.Keys()[0].time, 0);
    EXPECT_EQ(curve.Keys()[1].time, 1);
    EXPECT_EQ(curve.Keys()[2].time, 2);
    EXPECT_NEAR(curve.Evaluate(1.5f), 15, 1e-5f) << "zero tangents ease through the midpoint";
}

TEST(AnimationCurveTest, EvaluateStepHoldsTheLastKeyReached) {
    const AnimationCurve curve({{0.5f, 1}, {1, 0}, {2, 1}}); // smooth tangents are ignored
    EXPECT_EQ(curve.EvaluateStep(0), 1) << "before the first key";
    EXPECT_EQ(curve.EvaluateStep(0.5f), 1);
    EXPECT_EQ(curve.EvaluateStep(0.99f), 1);
    // A key's value applies from exactly its own time, so 1 already gives the second key's value.
    EXPECT_EQ(curve.EvaluateStep(1), 0);
    EXPECT_EQ(curve.EvaluateStep(1.9f), 0);
    EXPECT_EQ(curve.EvaluateStep(7), 1);
    EXPECT_EQ(AnimationCurve().EvaluateStep(1), 0);
}

} // namespace
