/*
 * Checks skeletons from their JSON text to the finished pose. The pose tests parse a small arm,
 * compute it at a chosen time and compare bone matrices and slot visibility with values worked out
 * by hand. The view tests run the same arm through a component in a stepped world, to see which
 * animation plays and where its clock stands. The data tests cover error messages, key order and
 * the sharing of loaded files. The log sink, the clock and the store of loaded skeletons outlive a
 * single test, so tests that change them reset or clear them.
 */
#include "engine/anim/SkeletonPose.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "SkeletonFixture.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {

// An arm one unit right of the root, turned a quarter left; a hand two units
// along the arm, at twice the size.
const char* const armJson = R"({
  "pixelsPerUnit": 10,
  "bones": [
    {"name": "root"},
    {"name": "arm", "parent": "root", "x": 1, "rotation": 90},
    {"name": "hand", "parent": "arm", "x": 2, "scaleX": 2, "scaleY": 2}
  ],
  "slots": [
    {"name": "hand", "bone": "hand", "picture": "red 10x10"},
    {"name": "medal", "bone": "root", "picture": "green 4x4", "visible": false}
  ],
  "animations": {
    "wave": {"length": 2, "loop": true,
             "bones": {"arm": {"rotate": [[0, 0], [1, 90], [2, 0]]},
                       "hand": {"translate": [[0, 0, 0], [1, 1, 2]],
                                "scale": [[0, 1, 1], [2, 3, 1]]}}},
    "curves": {"length": 3, "curve": "ease",
               "bones": {"arm": {"rotate": [[0, 0], [1, 40, "step"], [2, 80, "linear"], [3, 120]]}}},
    "show": {"length": 1, "slots": {"medal": {"visible": [[0, 0], [0.5, 1]]}}}
  }
})";

constexpr float frame = 1 / 60.f;

// How far a bone's turn is from `degrees`, either way round.
float TurnFrom(const Matrix4& m, float degrees) {
    // The direction of the bone's x axis gives its turn, and the remainder folds whole turns away.
    // For an expected 210 degrees atan2 gives -150; the difference of -360 folds to 0.
    return std::abs(
        std::remainder(std::atan2(m.m[1][0], m.m[0][0]) / Mathf::Deg2Rad - degrees, 360.0f));
}

void ExpectNear(Vector3 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST(SkeletonPose, BonesComposeThroughTheirParents) {
    const auto data = SkeletonFrom(armJson);
    SkeletonPose pose;
    pose.Compute(*data, nullptr, 0);
    const Matrix4& hand = pose.BoneMatrix(data->BoneIndex("hand"));
    // The hand's origin is two units up the turned arm; its x axis points up
    // at twice the length.
    ExpectNear(hand.MultiplyPoint({0, 0}), {1, 2});
    // Traced outwards: (1, 0) doubles to (2, 0), moves along the arm to (4, 0), turns a quarter to
    // (0, 4) and shifts with the arm to (1, 4).
    ExpectNear(hand.MultiplyPoint({1, 0}), {1, 4});
    EXPECT_FALSE(pose.SlotVisible(data->SlotIndex("medal")));
}

TEST(SkeletonPose, KeysAddToTheSetupPoseAndBlendByTheirCurves) {
    const auto data = SkeletonFrom(armJson);
    const int arm = data->BoneIndex("arm"), hand = data->BoneIndex("hand");
    // The expected degrees are the arm's own 90 plus the key's value. A key's curve rules the span
    // that starts at it: ease at a quarter gives 3 * 0.25^2 - 2 * 0.25^3 = 0.15625 of 40, the step
    // holds 40 until time 2, and the linear key is halfway from 80 to 120 at 2.5. Time 5 lies past
    // the length of 3, and the last key's 120 holds.
    const struct {
        const char* animation;
        float time, armDegrees;
    } rotations[] = {
        {"wave", 0, 90},
        {"wave", 0.5f, 135},
        {"wave", 1, 180},
        {"wave", 1.5f, 135},
        {"wave", 2, 90},
        // Ease from the animation, then a step, then a linear key.
        {"curves", 0.25f, 90 + 40 * 0.15625f},
        {"curves", 0.5f, 110},
        {"curves", 1.5f, 130},
        {"curves", 2.5f, 190},
        {"curves", 5, 210},
    };
    // One pose serves all the cases, so each Compute has to replace the arm's turn left by the one
    // before.
    SkeletonPose pose;
    for (const auto& c : rotations) {
        SCOPED_TRACE(std::string(c.animation) + " at " + std::to_string(c.time));
        pose.Compute(*data, data->FindAnimation(c.animation), c.time);
        EXPECT_LT(TurnFrom(pose.BoneMatrix(arm), c.armDegrees), 1e-3f);
    }

    // Translation adds units along the parent's axes, scale multiplies; after
    // its last key a timeline holds it.
    pose.Compute(*data, data->FindAnimation("wave"), 1);
    const Matrix4& at1 = pose.BoneMatrix(hand);
    // The hand's own (2, 0) plus the key's (1, 2) gives (3, 2) in the arm's axes, so both sides
    // must reach the same world point.
    ExpectNear(pose.BoneMatrix(arm).MultiplyPoint({3, 2}), at1.MultiplyPoint({0, 0}).xy());
    // Lengths leave out the arm's turn. Halfway between its keys the scale is (2, 1), multiplied
    // by the hand's own 2 on each axis.
    EXPECT_NEAR(at1.MultiplyVector({1, 0, 0}).Length(), 2 * 2, 1e-4f);
    EXPECT_NEAR(at1.MultiplyVector({0, 1, 0}).Length(), 2 * 1, 1e-4f);
}

TEST(SkeletonPose, VisibilityKeysStep) {
    const auto data = SkeletonFrom(armJson);
    const int medal = data->SlotIndex("medal");
    SkeletonPose pose;
    // The change comes exactly at the key's time, with no blending before it, and overrides the
    // slot's own hidden setting.
    for (const auto& [time, shown] :
         {std::pair{0.f, false}, {0.49f, false}, {0.5f, true}, {0.9f, true}}) {
        pose.Compute(*data, data->FindAnimation("show"), time);
        EXPECT_EQ(pose.SlotVisible(medal), shown) << "at " << time;
    }
}

// Plays the arm on a component in a real world and keeps each log line, so a test can check both
// the clock and what was reported.
class SkeletonViewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Time::Reset();
        // The line arrives as a view, so it is copied into a string that can outlast the call.
        Log::SetSink([this](LogLevel, std::string_view line) { logged.emplace_back(line); });
        view = world.CreateObject("avatar")->AddComponent<SkeletonAnimation>();
        view->skeletonData = SkeletonFrom(armJson);
    }
    // The sink holds `this`; left in place, a later log line would write into a fixture that is
    // gone.
    void TearDown() override { Log::SetSink({}); }
    void Seconds(float seconds) {
        // Rounding matters: the division may land just under a whole number, and cutting it off
        // would lose a frame. 2.5 s is 150 frames.
        for (int i = 0; i < std::lround(seconds / frame); ++i)
            world.Frame(frame);
    }

    std::vector<std::string> logged;
    World world;
    SkeletonAnimation* view = nullptr;
};

TEST_F(SkeletonViewTest, LoopingAnimationsWrapAndOthersHoldTheirLastFrame) {
    view->SetAnimationName("wave");
    Seconds(2.5f);
    EXPECT_TRUE(view->Looping());
    // 2.5 s into a length of 2 wraps to 0.5. The tolerance covers the error of adding up 150 frame
    // times.
    EXPECT_NEAR(view->AnimationTime(), 0.5f, 1e-3f);

    view->SetAnimationName("curves");
    Seconds(4);
    EXPECT_FALSE(view->Looping());
    // A held animation stops at its length itself, not at a sum of frames, so the comparison can
    // be tight.
    EXPECT_FLOAT_EQ(view->AnimationTime(), 3);

    // With loop off even a looping animation plays once.
    view->loop = false;
    view->SetAnimationName("wave");
    Seconds(2.5f);
    EXPECT_FLOAT_EQ(view->AnimationTime(), 2);

    // Played through SetAnimation it repeats as asked, whatever its data says.
    view->SetAnimation("curves", true);
    // `loop` was turned off above, yet the argument wins: 3.5 s wraps past the length of 3 to 0.5,
    // where a held animation would show 3.
    Seconds(3.5f);
    EXPECT_NEAR(view->AnimationTime(), 0.5f, 1e-3f);
}

TEST_F(SkeletonViewTest, TheSameNameIsIgnoredAndAnotherNameFirstRestarts) {
    view->SetAnimationName("wave");
    Seconds(0.5f);
    view->SetAnimationName("wave");
    EXPECT_NEAR(view->AnimationTime(), 0.5f, 1e-3f);
    // No frame runs between these two calls, so a change of name must take effect at once for the
    // second to count as a restart.
    view->SetAnimationName("show");
    view->SetAnimationName("wave");
    EXPECT_EQ(view->AnimationTime(), 0);
    // SetAnimation restarts even the current one.
    Seconds(0.5f);
    view->SetAnimation("wave", true);
    EXPECT_EQ(view->AnimationTime(), 0);
    EXPECT_TRUE(logged.empty());
}

TEST_F(SkeletonViewTest, AnUnknownNameLogsOneLineAndTheCurrentOnePlaysOn) {
    view->SetAnimationName("wave");
    Seconds(0.5f);
    view->SetAnimationName("moonwalk");
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("moonwalk"), std::string::npos);
    EXPECT_EQ(view->AnimationName(), "wave");
    Seconds(0.5f);
    // The clock went on from 0.5, so the failed call did not restart it. An error of 1e-3 s at 90
    // degrees a second is 0.09 degrees, which the 0.1 allowed below for bone 1, the arm, takes in.
    EXPECT_NEAR(view->AnimationTime(), 1, 1e-3f);
    // The pose follows the clock: the arm has turned the full key.
    EXPECT_LT(TurnFrom(view->Pose().BoneMatrix(1), 180), 0.1f);
}

TEST(SkeletonData, MalformedSkeletonsNameTheirFirstProblem) {
    // Each text is valid JSON, so the error comes from reading the skeleton. In the second case
    // the parent exists but is listed after its child, which is refused: parents come first. The
    // short translate key lacks its y.
    const struct {
        const char* json;
        const char* problem;
    } cases[] = {
        {R"({"slots": []})", "has no bones"},
        {R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}], "slots": []})",
         "bones[0].parent"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "z", "picture": "p"}]})",
         "slots[0].bone"},
        {R"({"bones": [{"name": "a"}], "slots": [],
             "animations": {"go": {"bones": {"z": {"rotate": [[0, 1]]}}}}})",
         "animations.go.bones.z"},
        {R"({"bones": [{"name": "a"}], "slots": [],
             "animations": {"go": {"bones": {"a": {"translate": [[0, 1]]}}}}})",
         "animations.go.bones.a.translate[0]"},
        {R"({"bones": [{"name": "a"}], "slots": [],
             "animations": {"go": {"bones": {"a": {"rotate": [[0, 1, "bouncy"]]}}}}})",
         "bouncy"},
    };
    for (const auto& c : cases) {
        try {
            SkeletonData::Parse(nlohmann::json::parse(c.json), FlatPicture);
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const std::exception& e) {
            // Only the telling part of the message is compared, so the wording around it may
            // change.
            EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
        }
    }
}

TEST(SkeletonData, KeysAreSortedAndTheLengthDefaultsToTheLastKey) {
    const auto data = SkeletonFrom(R"({"bones": [{"name": "a"}], "slots": [],
        "animations": {"go": {"bones": {"a": {"rotate": [[1.5, 10], [0, 0]]}}}}})");
    const SkeletonData::Animation* go = data->FindAnimation("go");
    ASSERT_TRUE(go);
    EXPECT_FLOAT_EQ(go->length, 1.5f);
    // The keys are listed backwards, so this works only once they are sorted: 0.75 is halfway to
    // 1.5, and half of 10 is 5.
    EXPECT_FLOAT_EQ(SkeletonPose::Sample(go->bones[0].rotate, 0.75f, {}).x, 5);
}

TEST(SkeletonData, AMissingFileLogsOnceAndGivesAnEmptySharedSkeleton) {
    std::vector<std::string> logged;
    Log::SetSink([&](LogLevel, std::string_view line) { logged.emplace_back(line); });
    const auto first = SkeletonData::Load("avatars/nobody.json");
    const auto second = SkeletonData::Load("avatars/nobody.json");
    // Taken off before the checks, because a failing ASSERT returns at once and would leave the
    // sink pointing at a dead local vector.
    Log::SetSink({});
    // Equal pointers show that the failed load is remembered too, which is why the second call
    // adds no log line.
    EXPECT_EQ(first, second);
    EXPECT_TRUE(first->bones.empty());
    EXPECT_TRUE(first->animations.empty());
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("nobody.json"), std::string::npos);
    SkeletonData::Clear();
}

TEST(SkeletonData, AnotherDensityOfAFileInUseIsPaintedAsTheFileReadAtThatDensity) {
    // The process id keeps test runs going on at the same time out of each other's files.
    const auto folder =
        std::filesystem::temp_directory_path() / ("skeleton-densities-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string picture = (folder / "box.svg").string(), file = (folder / "s.json").string();
    std::ofstream(picture) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="17">)"
                           << R"(<rect width="30" height="17" fill="#f00"/></svg>)";
    // The animation's length marks which writing of the file a skeleton came from. One slot leaves
    // its pivot to the default and the other gives it. The stream is a temporary, so the file is
    // closed before the next load.
    auto write = [&](int length) {
        std::ofstream(file) << R"({"pixelsPerUnit": 10, "bones": [{"name": "root"}], "slots": [)"
                            << R"({"name": "free", "bone": "root", "picture": ")" << picture
                            << R"("}, {"name": "pinned", "bone": "root", "picture": ")" << picture
                            << R"(", "pivot": [3, 4]}], "animations": {"idle": {"length": )"
                            << length << "}}}";
    };
    write(1);
    const auto sharp = SkeletonData::Load(file, 37);
    // Read again, the file would now give another animation: the second
    // density keeps the first's.
    write(2);
    const auto small = SkeletonData::Load(file, 13);
    // Forgetting the loaded skeletons forces the next load to read the file again; `sharp` and
    // `small` stay valid through their own pointers.
    SkeletonData::Clear();
    const auto fresh = SkeletonData::Load(file, 13);

    ASSERT_EQ(small->slots.size(), 2u);
    ASSERT_EQ(fresh->slots.size(), 2u);
    // Length 1 shows that `small` was derived from the first reading, length 2 that `fresh` came
    // from the rewritten file.
    EXPECT_FLOAT_EQ(small->animations.at("idle").length, 1);
    EXPECT_FLOAT_EQ(fresh->animations.at("idle").length, 2);
    EXPECT_GT(sharp->slots[0].texture->Width(), small->slots[0].texture->Width());
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(small->slots[i].name);
        const SkeletonData::Slot &derived = small->slots[i], &read = fresh->slots[i];
        ASSERT_TRUE(derived.texture && read.texture);
        EXPECT_EQ(derived.texture->Width(), read.texture->Width());
        EXPECT_EQ(derived.texture->Height(), read.texture->Height());
        EXPECT_FLOAT_EQ(derived.pictureSize.x, read.pictureSize.x);
        EXPECT_FLOAT_EQ(derived.pictureSize.y, read.pictureSize.y);
        EXPECT_FLOAT_EQ(derived.pivot.x, read.pivot.x);
        EXPECT_FLOAT_EQ(derived.pivot.y, read.pivot.y);
    }
    EXPECT_FLOAT_EQ(small->slots[1].pivot.y, 4) << "a pivot the file gives is kept";
    SkeletonData::Clear();
    std::filesystem::remove_all(folder);
}

} // namespace
