/*
 * Steps a world at a fixed 60 frames per second and checks where time-driven effects stand after a
 * known number of frames: button wiggle, turn and alpha pulse, rainbow swing, balloon drift and
 * sprite fade. Component fields are set inside the builder passed to Instantiate, so an effect has
 * its settings before its first frame. The clock is global and is reset before each test; the
 * balloon tests also seed the global random generator, so their waypoints repeat.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "presentation/BackGroundSetup.h"
#include "presentation/BallonAnimationScript.h"
#include "presentation/ButtonAnimation.h"
#include "presentation/SpriteMovement.h"

namespace {

constexpr float frame = 1 / 60.f;

class MotionEffectsTest : public ::testing::Test {
  protected:
    MotionEffectsTest() { Time::Reset(); }

    // Sixty of these make one second, so the counts in the tests convert directly: 90 frames are
    // 1.5 s.
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            world.Frame(frame);
    }
    GameObject* Object(const std::function<void(GameObject&)>& build) {
        return world.Instantiate([&](GameObject& root) { build(root); }, "Thing");
    }

    World world;
};

// The tolerance is for the rounding that builds up when many steps of 1/60 s are added.
void ExpectScale(const GameObject& object, Vector3 expected) {
    const Vector3 s = object.transform.localScale;
    EXPECT_NEAR(s.x, expected.x, 1e-4f);
    EXPECT_NEAR(s.y, expected.y, 1e-4f);
    EXPECT_NEAR(s.z, expected.z, 1e-4f);
}

TEST_F(MotionEffectsTest, TheScaleWiggleGrowsTallThenWideAndIsBackEveryOneAndAHalfSeconds) {
    GameObject* button = Object([](GameObject& o) { o.AddComponent<ButtonAnimation>(); });
    // A round has three parts of 30 frames: y grows to 1.25, then x grows while y shrinks, then x
    // shrinks. Frame 100 is 10 frames into the second round, so y is 1 + 0.25 * 10 / 30. Frames
    // 180 and 270 check that later rounds end at exactly 1 too. Keep the frames ascending, because
    // only the difference from the previous entry is run.
    const struct {
        int frame;
        Vector3 scale;
    } steps[] = {
        {15, {1, 1.125f, 1}},         {30, {1, 1.25f, 1}},  {45, {1.125f, 1.125f, 1}},
        {60, {1.25f, 1, 1}},          {75, {1.125f, 1, 1}}, {90, {1, 1, 1}},
        {100, {1, 1 + 0.25f / 3, 1}}, {180, {1, 1, 1}},     {270, {1, 1, 1}},
    };
    int done = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.frame);
        Frames(step.frame - done);
        done = step.frame;
        ExpectScale(*button, step.scale);
    }
}

TEST_F(MotionEffectsTest, TheTurnsGoAtTwentyFiveDegreesASecondUntilDeactivated) {
    for (auto [kind, sign] : {std::pair{ButtonAnimationList::RotationClockwise, 1.0f},
                              std::pair{ButtonAnimationList::RotationAntiClockwise, -1.0f}}) {
        SCOPED_TRACE(int(kind));
        GameObject* button =
            Object([&](GameObject& o) { o.AddComponent<ButtonAnimation>()->animationList = kind; });
        Frames(60);
        // The angle is read as a signed value, -25 rather than 335. One frame turns 25 / 60 = 0.42
        // degrees, so the tolerance allows for one frame more or less.
        EXPECT_NEAR(button->transform.localEulerAngles.z, sign * 25, 0.5f);
        button->SetActive(false);
        Frames(30);
        EXPECT_NEAR(button->transform.localEulerAngles.z, sign * 25, 0.5f);
        world.Destroy(button);
    }
}

TEST_F(MotionEffectsTest, TheAlphaPulseFollowsTheClockAndKeepsTheColour) {
    for (auto kind : {ButtonAnimationList::AlphaChange, ButtonAnimationList::SpriteAlphaChange}) {
        SCOPED_TRACE(int(kind));
        // Image and SpriteRenderer share this base, so one set of checks on the colour serves both
        // kinds.
        Tinted* picture = nullptr;
        Object([&](GameObject& o) {
            if (kind == ButtonAnimationList::AlphaChange)
                picture = o.AddComponent<Image>();
            else
                picture = o.AddComponent<SpriteRenderer>();
            picture->color = {0.2f, 0.4f, 0.6f, 1};
            auto* animation = o.AddComponent<ButtonAnimation>();
            animation->animationList = kind;
            animation->variable = 2;
        });
        for (int i = 0; i < 4; ++i) {
            Frames(20);
            const Color c = picture->color;
            // The pulse follows the global clock, not the age of the object: at frame 20 alpha is
            // |sin(2 / 3)| = 0.62. The clock runs on between the two kinds, so the second picture
            // starts at frame 80 and also meets a negative sine, |sin(3.33)| = 0.19 at frame 100.
            EXPECT_NEAR(c.a, std::abs(std::sin(Time::time * 2)), 1e-4);
            EXPECT_EQ(Color(c.r, c.g, c.b), Color(0.2f, 0.4f, 0.6f));
        }
    }
}

TEST_F(MotionEffectsTest, TheRainbowSwingsItsWorldRotationFrom180To0InTwoSeconds) {
    GameObject* rainbow = nullptr;
    BackGroundSetup* background = nullptr;
    Object([&](GameObject& o) {
        // The parent is turned so that world and local angles differ: at the end a world angle of
        // 0 is a local angle of -30.
        o.transform.localEulerAngles = {0, 0, 30};
        rainbow = world.CreateObject("Rainbow", &o);
        background = o.AddComponent<BackGroundSetup>();
        background->rainbow = rainbow;
    });
    background->RainbowAnimation(); // before the first frame: its first step takes no time
    EXPECT_NEAR(rainbow->transform.EulerAngles().z, 180, 1e-3f);
    Frames(60);
    EXPECT_NEAR(rainbow->transform.EulerAngles().z, 90, 1e-3f);
    Frames(60);
    EXPECT_NEAR(rainbow->transform.EulerAngles().z, 0, 1e-3f);
    EXPECT_NEAR(rainbow->transform.localEulerAngles.z, -30, 1e-3f);
    // A swing that was still running would overwrite this angle within the next frames.
    rainbow->transform.localEulerAngles.z = 45;
    Frames(10);
    EXPECT_EQ(rainbow->transform.localEulerAngles.z, 45) << "the swing has ended";
}

// A balloon on a scene object at (5, 3).
BallonAnimationScript* Balloon(World& world, float speed) {
    BallonAnimationScript* balloon = nullptr;
    world.Instantiate(
        [&](GameObject& o) {
            o.transform.localPosition = {5, 3, 0};
            balloon = o.AddComponent<BallonAnimationScript>();
            balloon->ballonSpeed = speed;
        },
        "Balloon");
    return balloon;
}

TEST_F(MotionEffectsTest, ABalloonDriftsRoundItsRandomWaypointsAtItsSpeed) {
    // Collects the number of waypoints per seed, to show at the end that both 2 and 3 do occur.
    std::set<size_t> counts;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        Random::Seed(seed);
        BallonAnimationScript* balloon = Balloon(world, 3);
        // The waypoints are read only after this first frame.
        world.Frame(frame);
        const std::vector<Vector3> offsets = balloon->ballonPositionArray;
        counts.insert(offsets.size());
        ASSERT_GE(offsets.size(), 2u);
        ASSERT_LE(offsets.size(), 3u);
        for (Vector3 offset : offsets) {
            // The offsets are whole numbers from -2 to 1; comparing with the floor rules out
            // fractions.
            EXPECT_TRUE(offset.x >= -2 && offset.x <= 1 && offset.x == std::floor(offset.x));
            EXPECT_TRUE(offset.y >= -2 && offset.y <= 1 && offset.y == std::floor(offset.y));
            EXPECT_EQ(offset.z, 0);
        }
        // Follow it for two rounds: each waypoint in turn, never faster than its speed.
        const Vector3 start{5, 3, 0};
        size_t next = 0;
        int reached = 0;
        Vector3 last = balloon->transform().Position();
        // The cap of 20 s turns a stuck balloon into a failure instead of an endless loop. It is
        // ample: the longest leg, 3 by 3 units, is 4.24 long and takes 1.41 s at speed 3, so six
        // legs need about 8.5 s.
        for (int i = 0; i < 60 * 20 && reached < 2 * int(offsets.size()); ++i) {
            world.Frame(frame);
            const Vector3 now = balloon->transform().Position();
            EXPECT_LE(Vector3::Distance(now, last), 3 * frame + 1e-4f);
            last = now;
            // A loop rather than a single check, because neighbouring waypoints can coincide and
            // are then reached in the same frame. The limit on reached ends it when the waypoints
            // all lie at one point.
            while (Vector3::Distance(now, start + offsets[next]) < 0.1f &&
                   reached < 2 * int(offsets.size())) {
                next = (next + 1) % offsets.size();
                ++reached;
            }
        }
        EXPECT_EQ(reached, 2 * int(offsets.size()));
        world.Destroy(balloon->gameObject);
        world.Frame(frame);
    }
    EXPECT_EQ(counts, (std::set<size_t>{2, 3}));
}

TEST_F(MotionEffectsTest, ABalloonWhoseWaypointsAreAllAtItsStartStaysThere) {
    // Having each offset at zero is one outcome among many, so seeds are tried until it turns up.
    for (uint32_t seed = 1; seed < 20000; ++seed) {
        Random::Seed(seed);
        BallonAnimationScript* balloon = Balloon(world, 3);
        world.Frame(frame);
        bool allZero = true;
        for (Vector3 offset : balloon->ballonPositionArray)
            allZero &= offset == Vector3{};
        if (allZero) {
            // With no distance to cover there is no direction to move in; a division by that zero
            // distance would show up here as a position that is not a number.
            Frames(120);
            EXPECT_EQ(balloon->transform().Position(), (Vector3{5, 3, 0}));
            return;
        }
        world.Destroy(balloon->gameObject);
        world.Frame(frame);
    }
    // Without this the test would pass without having checked anything.
    FAIL() << "no seed gave a balloon without offsets";
}

TEST_F(MotionEffectsTest, AFadingSpriteVanishesInThreeSecondsAndComesBackOpaque) {
    SpriteRenderer* sprite = nullptr;
    GameObject* faded = Object([&](GameObject& o) {
        sprite = o.AddComponent<SpriteRenderer>();
        sprite->color = {1, 0.5f, 0.25f, 1};
        o.AddComponent<SpriteMovement>();
    });
    Frames(90);
    // Alpha falls by a third per second, so 1.5 s take it from 1 to 0.5.
    EXPECT_NEAR(sprite->color.a, 0.5f, 1e-3f);
    Frames(90);
    EXPECT_NEAR(sprite->color.a, 0, 1e-3f);
    Frames(30);
    EXPECT_GE(sprite->color.a, 0) << "it stops at nothing";
    EXPECT_EQ(Color(sprite->color.r, sprite->color.g, sprite->color.b), Color(1, 0.5f, 0.25f));

    faded->SetActive(false);
    // Deactivation undoes the fade and restores the full starting colour, alpha included.
    EXPECT_EQ(sprite->color, Color(1, 0.5f, 0.25f, 1));
    sprite->color.a = 0.6f; // a second fade starts from the colour it finds
    faded->SetActive(true);
    Frames(54);
    // The rate does not depend on the starting alpha: 54 frames are 0.9 s and take off 0.3,
    // leaving 0.3. A fade scaled to the start would leave 0.42.
    EXPECT_NEAR(sprite->color.a, 0.6f - 54 * frame / 3, 1e-3f);
}

} // namespace
