/*
 * Checks how a card scene's two avatars are animated: one plays in place, the other also slides
 * from a left marker to a right one. The fixture builds the scene from a gender and a progress
 * number and steps its world at 60 frames a second, while the tests compare animation names, times
 * and positions. A test has to call Scene first, as the control and the avatars are null until
 * then.
 */
#include "presentation/AnimationControl.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "presentation/UIAnimationscrpt.h"

namespace {

constexpr float frame = 1 / 60.f;
using Kind = CharacterAnimationPosition;

// A card scene: the standing avatar, the sliding one between two markers
// (left at (-4, 1, 5), right at (4, -1, 5)), with an ease-in-out slide.
class AnimationControlTest : public ::testing::Test {
  protected:
    // The clock is static and would otherwise carry over from the test before.
    void SetUp() override { Time::Reset(); }

    AnimationControl* Scene(Gender gender, int progress, bool withAvatars = true) {
        record.gender = gender;
        record.LevelList = progress;
        world.Instantiate(
            [&](GameObject& root) {
                control = root.AddComponent<AnimationControl>();
                control->gameSubscription = &record;
                // Leaves the avatar, marker and curve fields unset, and standing and sliding null,
                // so a test of such a scene must not use those two.
                if (!withAvatars) return;
                const char* file =
                    gender == Gender::GIRL ? "avatars/girl.json" : "avatars/boy.json";
                standing = Avatar("Standing", file, &root);
                sliding = Avatar("Sliding", file, &root);
                GameObject* left = world.CreateObject("Left", &root);
                left->transform.localPosition = {-4, 1, 5};
                GameObject* right = world.CreateObject("Right", &root);
                right->transform.localPosition = {4, -1, 5};
                control->characterAnimation = standing;
                control->UIAnimation = sliding;
                control->leftposition = &left->transform;
                control->rightPosition = &right->transform;
                control->curve = AnimationCurve::EaseInOut(0, 0, 1, 1);
            },
            "Cards");
        return control;
    }
    SkeletonAnimation* Avatar(const char* name, const char* file, GameObject* parent) {
        auto* avatar = world.CreateObject(name, parent)->AddComponent<SkeletonAnimation>();
        avatar->skeletonData = SkeletonData::Load(file);
        return avatar;
    }
    void Run(double seconds) {
        // Rounded, not truncated, because a quotient such as 0.5 / frame can fall just short of 30
        // and lose a frame.
        for (int i = 0; i < std::lround(seconds / frame); ++i)
            world.Frame(frame);
    }

    // Declared before world so that it is destroyed after it: the control in that world holds this
    // record's address.
    GameSubscriptionStatus record;
    World world;
    AnimationControl* control = nullptr;
    SkeletonAnimation *standing = nullptr, *sliding = nullptr;
};

TEST_F(AnimationControlTest, PlaysTheKindOfItsTableAndRestartsIt) {
    Scene(Gender::GIRL, 6);
    control->SetAnimation(Kind::Clapping);
    EXPECT_EQ(standing->AnimationName(), "girl clapping with medal");
    Run(0.5);
    // Asking for the kind already playing has to rewind it from 0.5 s to 0, not count as no
    // change.
    control->SetAnimation(Kind::Clapping);
    EXPECT_EQ(standing->AnimationTime(), 0);
    // No timer takes it back to idle.
    Run(3);
    EXPECT_EQ(standing->AnimationName(), "girl clapping with medal");
    control->SetUIAnimation(Kind::Dance);
    EXPECT_EQ(sliding->AnimationName(), "silver girl dance");
}

TEST_F(AnimationControlTest, MissingAvatarsAreLeftAlone) {
    Scene(Gender::NONE, 0, false);
    control->SetAnimation(Kind::Win);
    control->SetUIAnimation(Kind::Win);
    control->ShowUIAnimation(Kind::Win);
    control->ResetPosition();
    Run(0.1);
    EXPECT_EQ(world.RunningRoutineCount(), 0u);
}

TEST_F(AnimationControlTest, TheSlideFollowsTheCurveAndASecondOneStartsAgainFromTheLeft) {
    Scene(Gender::BOY, 2);
    control->ShowUIAnimation(Kind::Jump);
    EXPECT_EQ(sliding->AnimationName(), "jump");
    // Both markers lie at z 5, but the slide keeps the avatar at z 0.
    EXPECT_EQ(sliding->Position(), Vector3(-4, 1, 0));
    Run(1); // a quarter of the way in time, less in distance on an ease-in-out
    // The slide takes 4 s, so 1 s is 0.25 of it. On a cubic with flat ends that eases to about
    // 0.156, which puts x near -2.75 and y near 0.69.
    const float eased = AnimationCurve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f);
    EXPECT_NEAR(sliding->Position().x, -4 + 8 * eased, 0.02f);
    EXPECT_NEAR(sliding->Position().y, 1 - 2 * eased, 0.01f);
    EXPECT_EQ(sliding->Position().z, 0);

    // The slide takes its first step at once.
    control->ShowUIAnimation(Kind::Jump);
    EXPECT_NEAR(sliding->Position().x, -4, 0.01f);
    EXPECT_NEAR(sliding->Position().y, 1, 0.01f);
    EXPECT_EQ(sliding->AnimationTime(), 0); // restarted through the idle name
    Run(2);
    EXPECT_NEAR(sliding->Position().x, 0, 0.06f); // half way: only the second slide moves it
    // Together with the 2 s before, this makes 4.1 s, just past the end of the slide, so its
    // routine must be gone.
    Run(2.1);
    EXPECT_NEAR(sliding->Position().x, 4, 1e-4f);
    EXPECT_NEAR(sliding->Position().y, -1, 1e-4f);
    EXPECT_EQ(world.RunningRoutineCount(), 0u);

    // Unlike the slide, the reset takes the marker's z as well, so z goes from 0 to 5.
    control->ResetPosition();
    EXPECT_EQ(sliding->Position(), Vector3(-4, 1, 5));
}

TEST_F(AnimationControlTest, TheTestScriptPlaysGirlWinLoopingOnTheAKey) {
    Scene(Gender::GIRL, 0);
    auto* script = world.CreateObject("Tester")->AddComponent<UIAnimationscrpt>();
    script->animation1 = sliding;
    Input::Reset();
    for (int press = 0; press < 2; ++press) {
        Input::BeginFrame();
        Input::KeyDown("a");
        world.Frame(frame);
        EXPECT_EQ(sliding->AnimationName(), "girl win");
        EXPECT_TRUE(sliding->Looping());
        EXPECT_LE(sliding->AnimationTime(), frame); // from its start on every press
        // Begins an input frame without a press, so the next half second plays on and the second
        // press has something to rewind.
        Input::BeginFrame();
        Run(0.5);
    }
    Input::Reset();
}

} // namespace
