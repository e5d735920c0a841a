/*
 * Runs particle systems frame by frame and checks how many particles live, where they start and
 * move, and how they are drawn. The fixture's emitter starts with no rate and with long lives, so
 * each test sets only what it measures, calls Play and advances the world. Play carries on if the
 * system is still emitting, which is why tests that reuse the emitter call Clear and Stop first.
 * The last test reads pixels back from a drawn frame.
 */
#include "engine/fx/ParticleSystem.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/OffscreenFrame.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace {

constexpr float frameTime = 1.0f / 60;

// Runs the nearest whole number of frames, so 0.55 s is 33 frames. Rounding matters because the
// float quotient may land just below a whole number, and cutting it off would lose a frame.
void Advance(World& world, float seconds) {
    const int frames = static_cast<int>(std::lround(seconds / frameTime));
    for (int i = 0; i < frames; ++i)
        world.Frame(frameTime);
}

class ParticleSystemTest : public DrawingTest {
  protected:
    ParticleSystemTest() {
        Time::Reset();
        emitter = world.CreateObject("effect");
        particles = emitter->AddComponent<ParticleSystem>();
        // Ten seconds outlasts every case of the rate test, the longest of which runs 2.55 s, so
        // there the live particles are all those emitted.
        particles->startLifetime = {10, 10};
        particles->rateOverTime = 0; // each test asks for what it counts
    }
    GameObject* emitter = nullptr;
    ParticleSystem* particles = nullptr;
};

TEST_P(ParticleSystemTest, EmitsTheRateAndTheBurstsOnTheClock) {
    using Burst = ParticleSystem::Burst;
    // The expected counts follow from a cycle of one second. Looping for 2.55 s starts cycles at
    // 0, 1 and 2 s, hence three bursts of 5, plus 25 whole particles at 10 a second. Without
    // looping, 1.5 s gives no more than the 10 of the first second.
    const struct {
        const char* name;
        float rate;
        std::vector<Burst> bursts;
        bool looping;
        int maxParticles;
        float seconds;
        int expected;
    } cases[] = {
        {"rate over one second, then done", 10, {}, false, 1000, 1.5f, 10},
        {"rate over part of it", 10, {}, false, 1000, 0.55f, 5},
        {"first burst only", 0, {{0, 30}, {0.5f, 20}}, false, 1000, 0.4f, 30},
        {"both bursts", 0, {{0, 30}, {0.5f, 20}}, false, 1000, 2, 50},
        {"looping repeats bursts and rate", 10, {{0, 5}}, true, 1000, 2.55f, 3 * 5 + 25},
        {"capped at the maximum", 0, {{0, 2000}}, false, 1000, 0.1f, 1000},
        {"a smaller maximum", 100, {}, true, 40, 1, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        particles->Clear();
        // A looping case is still emitting when the next begins, and Play would then carry on its
        // old cycle instead of starting at time 0 with the new bursts.
        particles->Stop();
        particles->rateOverTime = c.rate;
        particles->bursts = c.bursts;
        particles->looping = c.looping;
        particles->maxParticles = c.maxParticles;
        particles->Play();
        Advance(world, c.seconds);
        EXPECT_EQ(particles->ParticleCount(), c.expected);
    }
}

TEST_P(ParticleSystemTest, StopLetsLiveParticlesFinishTheirLives) {
    particles->looping = true;
    particles->rateOverTime = 50;
    particles->startLifetime = {0.5f, 1.0f};
    particles->Play();
    Advance(world, 1);
    const int live = particles->ParticleCount();
    // At 50 a second, the 25 or so particles of the last half second must still live, since none
    // lives shorter than that.
    ASSERT_GT(live, 20);

    particles->Stop();
    EXPECT_EQ(particles->ParticleCount(), live) << "stopping removes nothing";
    Advance(world, 0.4f);
    EXPECT_GT(particles->ParticleCount(), 0) << "the youngest live at least 0.5 s";
    EXPECT_LT(particles->ParticleCount(), live) << "and no new ones come";
    EXPECT_TRUE(particles->IsPlaying());
    // Together with the 0.4 s above this is one frame more than the longest life of 1 s, so even a
    // particle born just before Stop is gone.
    Advance(world, 0.6f + frameTime);
    EXPECT_EQ(particles->ParticleCount(), 0);
    EXPECT_FALSE(particles->IsPlaying());
}

TEST_P(ParticleSystemTest, OneShotEndsByItselfAndPlayStartsItAgain) {
    particles->duration = 0.5f;
    particles->bursts = {{0, 12}};
    particles->startLifetime = {0.3f, 0.3f};
    EXPECT_FALSE(particles->IsPlaying()) << "not playing on its own";
    particles->Play();
    Advance(world, 0.1f);
    EXPECT_EQ(particles->ParticleCount(), 12);
    // Now at 0.55 s: emission ended at 0.5 s and the burst's particles died at 0.3 s, so nothing
    // is left to keep the system playing.
    Advance(world, 0.45f);
    EXPECT_FALSE(particles->IsEmitting());
    EXPECT_FALSE(particles->IsPlaying());

    // The clock starts at 0 again, so the burst at time 0 comes a second time.
    particles->Play();
    Advance(world, frameTime);
    EXPECT_EQ(particles->ParticleCount(), 12);
    particles->Play(); // while emitting: carries on, no second burst
    Advance(world, frameTime);
    EXPECT_EQ(particles->ParticleCount(), 12);
}

TEST_P(ParticleSystemTest, PlayOnAwakePlaysWhenTheObjectIsShown) {
    GameObject* shown = world.Instantiate(
        [](GameObject& root) {
            auto* p = root.AddComponent<ParticleSystem>();
            // Set after AddComponent has returned, so the flag must be read once the builder is
            // done and not when the component is added.
            p->playOnAwake = true;
            p->bursts = {{0, 3}};
        },
        "sparkles");
    world.Frame(frameTime);
    EXPECT_EQ(shown->GetComponent<ParticleSystem>()->ParticleCount(), 3);
}

TEST_P(ParticleSystemTest, ASeededRunRepeatsExactly) {
    // Plays one burst in a world of its own and returns where its particles are after half a
    // second. The seed and the clock are both set afresh, so a run depends on nothing that came
    // before it.
    const auto positions = [](uint32_t seed) {
        Random::Seed(seed);
        Time::Reset();
        World run;
        auto* p = run.CreateObject("effect")->AddComponent<ParticleSystem>();
        p->shape = ParticleSystem::Shape::Circle;
        p->startSpeed = {1, 4};
        p->rateOverTime = 0;
        p->bursts = {{0, 20}};
        p->Play();
        Advance(run, 0.5f);
        std::vector<Vector2> out;
        for (const auto& particle : p->Particles())
            out.push_back(particle.position);
        return out;
    };
    const auto first = positions(42);
    ASSERT_EQ(first.size(), 20u);
    EXPECT_EQ(positions(42), first);
    EXPECT_NE(positions(43), first);
    // Guards against a trivial pass: without a spread among the particles, equal runs would prove
    // little.
    EXPECT_NE(first[0], first[1]);
}

TEST_P(ParticleSystemTest, ParticlesStartOnTheShapeAndHeadWithinTheCone) {
    emitter->transform.localPosition = {2, 1, 0};
    particles->startSpeed = {1, 1};
    particles->bursts = {{0, 200}};
    using Shape = ParticleSystem::Shape;
    // The line case turns the object by -90 degrees, which takes the direction of 90 to a heading
    // of 0 and stands the line, which lies along x, upright. The other two keep the heading of 90.
    const struct {
        Shape shape;
        float turn;    // the object's rotation, degrees
        float heading; // expected mean direction, degrees
    } cases[] = {{Shape::Point, 0, 90}, {Shape::Circle, 0, 90}, {Shape::Line, -90, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "shape " << static_cast<int>(c.shape));
        particles->Clear();
        particles->Stop();
        particles->shape = c.shape;
        particles->radius = 0.5f;
        particles->width = 2;
        particles->direction = 90;
        // The full width of the cone: headings may differ from the middle by 15 degrees to either
        // side, which is the tolerance used below.
        particles->angle = 30;
        emitter->transform.localEulerAngles.z = c.turn;
        particles->Play();
        world.Frame(frameTime);
        ASSERT_EQ(particles->ParticleCount(), 200);
        float farthest = 0;
        for (const auto& p : particles->Particles()) {
            // Emitted this frame, not moved yet.
            const Vector2 offset = p.position - Vector2{2, 1};
            farthest = std::max(farthest, offset.Length());
            switch (c.shape) {
            case Shape::Point:
                EXPECT_LT(offset.Length(), 1e-5f);
                break;
            case Shape::Circle:
                EXPECT_LE(offset.Length(), 0.5f + 1e-5f);
                break;
            case Shape::Line: // turned upright with the object
                EXPECT_NEAR(offset.x, 0, 1e-5f);
                // The width of 2 reaches 1 to either side of the object.
                EXPECT_LE(std::abs(offset.y), 1 + 1e-5f);
                break;
            }
            const float heading = std::atan2(p.velocity.y, p.velocity.x) / Mathf::Deg2Rad;
            EXPECT_NEAR(heading, c.heading, 15.01f);
            EXPECT_NEAR(p.velocity.Length(), 1, 1e-4f);
        }
        if (c.shape != Shape::Point) {
            // Of 200 particles some must come near the edge, 0.5 away for the circle and 1 for the
            // line. Starting them all in the middle would pass the upper limits above.
            EXPECT_GT(farthest, 0.4f) << "spread over the shape";
        }
    }
}

TEST_P(ParticleSystemTest, ParticlesFallInWorldSpaceAndIgnoreTheMovingObject) {
    emitter->transform.localPosition = {2, 1, 0};
    particles->startSpeed = {0, 0};
    particles->gravity = {0, -9.8f};
    particles->bursts = {{0, 1}};
    particles->Play();
    // The particle is born here at (2, 1), before the object jumps away.
    world.Frame(frameTime);
    emitter->transform.localPosition = {-3, 4, 0};
    Advance(world, 0.5f);
    ASSERT_EQ(particles->ParticleCount(), 1);
    const Vector2 p = particles->Particles()[0].position;
    EXPECT_NEAR(p.x, 2, 1e-5f);
    // The fall comes to 1 - 1.225 = -0.225. The tolerance leaves room for the error of moving in
    // steps of a frame.
    EXPECT_NEAR(p.y, 1 - 0.5f * 9.8f * 0.5f * 0.5f, 0.1f);
}

TEST_P(ParticleSystemTest, DrawsFlatSquaresOrSoftDotsThatFadeOverTheirLives) {
    particles->startSpeed = {0, 0};
    particles->startSize = {0.4f, 0.4f}; // 20 pixels
    particles->startColors = {Color(1, 0, 0)};
    particles->startLifetime = {2, 2};
    particles->bursts = {{0, 1}};
    particles->squareParticles = true;
    particles->aspect = 2;
    particles->Play();
    world.Frame(frameTime);
    DrawFrame();
    // With an aspect of 2 the square is 20 pixels wide and 40 tall. From its centre, 18 pixels up
    // is still inside the half height of 20, while 12 to the right is past the half width of 10.
    EXPECT_TRUE(frame.Is(100, 50, Color(1, 0, 0), 8));
    EXPECT_TRUE(frame.Is(100, 50 - 18, Color(1, 0, 0), 8)) << "twice as tall as wide";
    EXPECT_TRUE(frame.Is(100 + 12, 50, Color(0, 0, 0)));

    Advance(world, 1); // half its life: half faded
    DrawFrame();
    EXPECT_NEAR(frame.Pixel(100, 50)[0], 128, 8);

    // The square has lived only half of its 2 s and would otherwise still be drawn with the dot.
    particles->Clear();
    particles->Stop();
    particles->squareParticles = false;
    particles->aspect = 1;
    particles->startColors = {Color(1, 1, 1)};
    particles->Play();
    world.Frame(frameTime);
    DrawFrame();
    EXPECT_GT(frame.Pixel(100, 50)[0], 240) << "a dot is solid in the middle";
    EXPECT_LT(frame.Pixel(100 + 9, 50)[0], frame.Pixel(100 + 4, 50)[0]) << "and soft at its rim";
    // 8 pixels across and 8 up is about 11.3 from the centre: outside the dot's radius of 10,
    // though a square of that size would cover it.
    EXPECT_EQ(frame.Pixel(100 + 8, 50 - 8)[0], 0) << "and round";
}

// Tests written with TEST_P run only for the parameters they are instantiated with, so without
// this line none of the above would run.
INSTANTIATE_DRAWING_TEST(ParticleSystemTest);

} // namespace
