/*
 * Drives an Animator through whole world frames and checks what its states write to transforms,
 * tints and visibility. Tests add named states made of tracks, start one with Play, then step the
 * world by a fixed frame and read the objects back. The first frame after Play shows time 0, so a
 * test runs 1 + n frames to reach n / 60 seconds. Log lines are captured by the fixture, which
 * lets the error cases count and search them.
 */
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Tinted.h"

namespace {

// Frame counts translate to time through this step: 30 frames are 0.5 s, 15 are 0.25 s.
constexpr float frame = 1 / 60.f;

// The smallest thing an animation can tint.
struct Swatch : Component, Tinted {};

// Sets the object's scale in Update, as game routines do.
struct Scaler : Component {
    float scale = 1;
    void Update() override { transform().localScale = {scale, scale, scale}; }
};

// An empty path targets the animator's own object; otherwise it is a slash-separated path of child
// names below it, such as "inner/ring".
AnimationTrack UniformScale(std::string path, const AnimationCurve& curve) {
    return {std::move(path), AnimatedProperty::Scale, {curve, curve, curve}};
}

// Builds halo > inner > ring afresh for each test, with the animator on halo. Time and the log
// sink are global, so SetUp resets the one and redirects the other.
class AnimatorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Time::Reset();
        Log::SetSink([this](LogLevel, std::string_view line) { logged.emplace_back(line); });
        root = world.CreateObject("halo");
        child = world.CreateObject("ring", world.CreateObject("inner", root));
        animator = root->AddComponent<Animator>();
    }
    // The sink captures this fixture, so it has to be replaced before the fixture is destroyed, or
    // a later log line would write to a dead vector.
    void TearDown() override { Log::SetSink({}); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            world.Frame(frame);
    }

    std::vector<std::string> logged;
    World world;
    GameObject* root = nullptr;
    GameObject* child = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, PlaysTracksOnSelfAndDescendantsAndSwitchesStates) {
    animator->AddState(
        "Grow", {1,
                 false,
                 {UniformScale("", AnimationCurve::Linear(0, 1, 1, 3)),
                  {"inner/ring",
                   AnimatedProperty::Position,
                   {AnimationCurve::Linear(0, 0, 1, 6), {}, AnimationCurve::Constant(0, 1, -2)}}}});
    animator->AddState(
        "Spin",
        {2,
         false,
         {{"", AnimatedProperty::Rotation, {{}, {}, AnimationCurve::Linear(0, 0, 2, 360)}}}});
    child->transform.localPosition = {0, 5, 0};

    animator->Play("Grow");
    EXPECT_EQ(animator->CurrentState(), "Grow");
    Frames(1);
    EXPECT_NEAR(root->transform.localScale.x, 1, 1e-5f) << "the first frame shows time 0";
    // The clock now stands at 30 / 60 = 0.5 s: scale is 1 + 2 * 0.5 = 2 and the ring's x is 6 *
    // 0.5 = 3.
    Frames(30);
    EXPECT_NEAR(root->transform.localScale.x, 2, 1e-4f);
    EXPECT_NEAR(root->transform.localScale.z, 2, 1e-4f);
    EXPECT_NEAR(child->transform.localPosition.x, 3, 1e-4f);
    EXPECT_EQ(child->transform.localPosition.y, 5) << "a curve without keys leaves y alone";
    EXPECT_EQ(child->transform.localPosition.z, -2);
    EXPECT_NEAR(animator->NormalizedTime(), 0.5f, 1e-4f);

    animator->Play("Spin");
    // One frame for time 0 and 60 steps make 1 s, half of Spin's 2 s, so the turn is 180 of 360
    // degrees. The scale of 2 left by Grow must survive the switch.
    Frames(61);
    EXPECT_EQ(animator->CurrentState(), "Spin");
    EXPECT_NEAR(root->transform.localEulerAngles.z, 180, 1e-2f);
    EXPECT_NEAR(root->transform.localScale.x, 2, 1e-4f) << "Spin has no scale track";

    animator->Play("Spin"); // again: from its beginning
    Frames(1);
    EXPECT_NEAR(root->transform.localEulerAngles.z, 0, 1e-5f);
}

TEST_F(AnimatorTest, LoopingWrapsAroundAndTheOtherHoldsItsLastFrame) {
    // The ramp spans exactly the 0.5 s length of both states, so scale equals the fraction of the
    // round played.
    const AnimationCurve ramp = AnimationCurve::Linear(0, 0, 0.5f, 1);
    animator->AddState("Pulse", {0.5f, true, {UniformScale("", ramp)}});
    animator->AddState("Once", {0.5f, false, {UniformScale("", ramp)}});

    animator->Play("Pulse");
    Frames(1 + 45); // 0.75 s: a quarter into the second round
    EXPECT_NEAR(root->transform.localScale.x, 0.5f, 1e-3f);
    // Normalized time keeps counting rounds instead of wrapping: 0.75 / 0.5 = 1.5, while the scale
    // shows only the fraction 0.5.
    EXPECT_NEAR(animator->NormalizedTime(), 1.5f, 1e-3f);
    EXPECT_TRUE(animator->IsPlaying());

    animator->Play("Once");
    // These 30 frames bring the clock to 29 / 60 s, just short of the 0.5 s end; the next one
    // reaches it and shows the last value.
    Frames(1 + 29);
    EXPECT_TRUE(animator->IsPlaying());
    Frames(1);
    EXPECT_NEAR(root->transform.localScale.x, 1, 1e-5f);
    Frames(60);
    EXPECT_FLOAT_EQ(root->transform.localScale.x, 1) << "held at the last frame";
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_EQ(animator->NormalizedTime(), 1);
    EXPECT_EQ(animator->CurrentState(), "Once");
}

TEST_F(AnimatorTest, PlayingStateOverridesUpdateButAHeldOneLeavesTheGameFree) {
    auto* scaler = root->AddComponent<Scaler>();
    scaler->scale = 4;
    animator->AddState("Rest",
                       {0.25f, false, {UniformScale("", AnimationCurve::Constant(0, 0.25f, 1))}});
    animator->Play("Rest");
    // Rest lasts 15 frames. After 10 it still overwrites the 4 that Scaler sets every Update;
    // after 20 it has finished and Scaler's value stands.
    Frames(10);
    EXPECT_EQ(root->transform.localScale.x, 1) << "the animator runs after Update";
    Frames(10);
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_EQ(root->transform.localScale.x, 4) << "a finished state stops writing";
}

TEST_F(AnimatorTest, ColourTrackFadesTheFirstTintedComponent) {
    auto* swatch = child->AddComponent<Swatch>();
    // The channels differ from one another and from the animated values, so a write to the wrong
    // channel would show.
    swatch->color = {0.2f, 0.4f, 0.6f, 1};
    animator->AddState("FadeOut", {1,
                                   false,
                                   {{"inner/ring",
                                     AnimatedProperty::Color,
                                     {{}, {}, {}, AnimationCurve::Linear(0, 1, 1, 0)}}}});
    animator->AddState(
        "Flash", {1,
                  false,
                  {{"inner/ring",
                    AnimatedProperty::Color,
                    {AnimationCurve::Constant(0, 1, 1), AnimationCurve::Constant(0, 1, 0.5f),
                     AnimationCurve::Constant(0, 1, 0), AnimationCurve::Constant(0, 1, 1)}}}});
    animator->Play("FadeOut");
    // 15 steps are 0.25 s, so alpha has fallen from 1 to 0.75.
    Frames(1 + 15);
    EXPECT_NEAR(swatch->color.a, 0.75f, 1e-4f);
    EXPECT_EQ(swatch->color.g, 0.4f) << "only alpha is animated";
    // This runs past the 1 s length, so alpha is held at the curve's end value, 0.
    Frames(60);
    EXPECT_NEAR(swatch->color.a, 0, 1e-5f);

    animator->Play("Flash");
    Frames(1);
    EXPECT_EQ(swatch->color, Color(1, 0.5f, 0, 1));
}

TEST_F(AnimatorTest, VisibilityTrackStepsTheTargetOnAndOff) {
    // Smooth keys: visibility still switches only at each key.
    animator->AddState(
        "Blink",
        {1,
         true,
         {{"inner", AnimatedProperty::Visibility, {AnimationCurve({{0, 1}, {0.5f, 0}, {1, 1}})}}}});
    animator->Play("Blink");
    // The clock is at 29 / 60 s, one step before the key at 0.5. Two more frames give 31 / 60, so
    // the checks sit on either side of the key and float rounding cannot decide them.
    Frames(1 + 29);
    EXPECT_TRUE(child->ActiveInHierarchy());
    Frames(2);
    EXPECT_FALSE(root->FindChild("inner")->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
    // The clock reaches 61 / 60 s and wraps to 1 / 60, where the first key shows the target again.
    // The track must therefore still reach an object it has itself deactivated.
    Frames(30);
    EXPECT_TRUE(root->FindChild("inner")->ActiveSelf()) << "an inactive target is found again";
}

TEST_F(AnimatorTest, UnknownStateLogsOneLineAndChangesNothing) {
    animator->AddState("Idle", {1, true, {UniformScale("", AnimationCurve::Linear(0, 1, 1, 2))}});
    animator->Play("Idle");
    // Idle stands at 0.5 s, so a failed Play that restarted it would show as a normalized time of
    // 0.
    Frames(31);
    logged.clear();

    animator->Play("Missing");
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("halo"), std::string::npos) << logged[0];
    EXPECT_NE(logged[0].find("Missing"), std::string::npos) << logged[0];
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_NEAR(animator->NormalizedTime(), 0.5f, 1e-4f);
    // One more step gives 0.5 + 1 / 60 s, and the scale is 1 plus that time.
    Frames(1);
    EXPECT_TRUE(animator->IsPlaying());
    EXPECT_NEAR(root->transform.localScale.x, 1.5f + frame, 1e-4f) << "still advancing Idle";
}

TEST_F(AnimatorTest, MissingTargetsAreNamedWhenTheStateStarts) {
    // The two tracks fail differently: no object is called "nowhere", while "inner" exists but has
    // no Tinted component to colour.
    animator->AddState("Broken",
                       {1,
                        false,
                        {UniformScale("nowhere", AnimationCurve::Linear(0, 1, 1, 2)),
                         {"inner", AnimatedProperty::Color, {AnimationCurve::Constant(0, 1, 0)}}}});
    animator->Play("Broken");
    // No frame has run yet, so both lines must come from Play itself, in track order.
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_NE(logged[0].find("nowhere"), std::string::npos) << logged[0];
    EXPECT_NE(logged[1].find("inner"), std::string::npos) << logged[1];
    Frames(3); // the other tracks still play
    EXPECT_TRUE(animator->IsPlaying());
}

TEST_F(AnimatorTest, DefaultStatePlaysWheneverTheAnimatorBecomesLive) {
    GameObject* button = world.Instantiate(
        [](GameObject& r) {
            auto* a = r.AddComponent<Animator>();
            a->AddState("PlayButtonAnimation",
                        {1, false, {UniformScale("", AnimationCurve::Linear(0, 1, 1, 2))}});
            a->AddState("Other", {1, false, {}});
            a->defaultState = "PlayButtonAnimation";
        },
        "button");
    auto* a = button->GetComponent<Animator>();
    // The default state is current as soon as Instantiate returns, without a frame or a call to
    // Play.
    EXPECT_EQ(a->CurrentState(), "PlayButtonAnimation");
    Frames(1 + 30);
    EXPECT_NEAR(button->transform.localScale.x, 1.5f, 1e-4f);

    // Leaving the default state first shows that reactivation goes back to it rather than resuming
    // the last state played.
    a->Play("Other");
    button->SetActive(false);
    button->SetActive(true);
    EXPECT_EQ(a->CurrentState(), "PlayButtonAnimation");
    Frames(1);
    EXPECT_NEAR(button->transform.localScale.x, 1, 1e-5f) << "restarted from its beginning";
}

} // namespace
