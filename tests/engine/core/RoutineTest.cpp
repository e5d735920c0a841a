/*
 * Checks when coroutine routines resume, how they nest and what ends them. A Host component on one
 * object starts routines, and the test drives them by calling World::Frame with a fixed 1/60 s.
 * Routines leave traces through pointers to the test's locals: steps taken, ticks counted, or the
 * number of coroutine frames still alive. Those locals must outlive the routines, so some tests
 * stop their endless routines before returning.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {

constexpr float frame = 1.0f / 60.0f;

// Adds nothing to Component; it is just something that can own routines.
struct Host : Component {};

class RoutineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Time::Reset();
        object = world.CreateObject("host");
        host = object->AddComponent<Host>();
    }
    // Runs frames until `done` holds; returns the frame count at that moment.
    int64_t RunUntil(const bool& done, int limit = 1000) {
        // The flag is a reference, so a change made by a routine during a frame is seen on the
        // next turn. The limit ends the loop if the routine never finishes.
        for (int i = 0; i < limit && !done; ++i)
            world.Frame(frame);
        // Counted since Time::Reset, so this is the length of the wait only if the routine started
        // right after a reset.
        return Time::frameCount;
    }
    World world;
    GameObject* object = nullptr;
    Host* host = nullptr;
};

Routine WaitThenMark(double seconds, bool* done) {
    co_await Wait(seconds);
    *done = true;
}

TEST_F(RoutineTest, WaitResumesOnTheFirstFrameAtWhichTheTimeHasPassed) {
    // A frame lasts about 0.0167 s, so 0.01 s is over after one frame, while 0.02 s needs a second
    // (0.0333 s).
    struct Case {
        double seconds;
        int64_t frames;
    };
    // 1.5 s at 60 frames per second is 90 frames; a wait of 0 still waits a frame.
    for (Case c : {Case{1.5, 90}, Case{0.5, 30}, Case{0.01, 1}, Case{0, 1}, Case{0.02, 2}}) {
        Time::Reset();
        bool done = false;
        host->StartRoutine(WaitThenMark(c.seconds, &done));
        EXPECT_FALSE(done);
        EXPECT_EQ(RunUntil(done), c.frames) << c.seconds << " s";
    }
}

Routine Steps(std::vector<int>* out, bool* flag) {
    out->push_back(1); // runs inside StartRoutine
    co_await NextFrame();
    out->push_back(2);
    // The lambda copies the pointer, not the value, so it sees the flag change later.
    co_await WaitUntil([flag] { return *flag; });
    out->push_back(3);
}

TEST_F(RoutineTest, FirstStepRunsAtOnceThenNextFrameAndWaitUntil) {
    std::vector<int> steps;
    bool flag = false;
    RoutineHandle h = host->StartRoutine(Steps(&steps, &flag));
    EXPECT_EQ(steps, (std::vector<int>{1}));
    world.Frame(frame);
    EXPECT_EQ(steps, (std::vector<int>{1, 2}));
    // Two frames with the flag still false must not move the routine on.
    world.Frame(frame);
    world.Frame(frame);
    EXPECT_EQ(steps.size(), 2u);
    EXPECT_TRUE(host->IsRunning(h));
    flag = true;
    world.Frame(frame);
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(host->IsRunning(h));
}

Routine Inner(std::vector<int>* out) {
    out->push_back(10);
    // Six frames of 1/60 s.
    co_await Wait(0.1);
    out->push_back(11);
}

Routine Outer(std::vector<int>* out) {
    out->push_back(1);
    co_await Inner(out);
    out->push_back(2); // same frame as the inner routine's end
    co_await Inner(out);
    out->push_back(3);
}

TEST_F(RoutineTest, AwaitingARoutineRunsItToItsEnd) {
    std::vector<int> steps;
    host->StartRoutine(Outer(&steps));
    // The inner routine starts at once too, running up to its wait inside StartRoutine.
    EXPECT_EQ(steps, (std::vector<int>{1, 10}));
    for (int i = 0; i < 6; ++i)
        world.Frame(frame);
    // The sixth frame ends the first wait and carries on through 11, 2 and 10 to the second wait,
    // without losing a frame between.
    EXPECT_EQ(steps, (std::vector<int>{1, 10, 11, 2, 10}));
    for (int i = 0; i < 6; ++i)
        world.Frame(frame);
    EXPECT_EQ(steps, (std::vector<int>{1, 10, 11, 2, 10, 11, 3}));
}

// Counts coroutine frames: as a local of a routine, it is destroyed when the routine ends or when
// its suspended frame is freed.
struct Guard {
    int* alive;
    explicit Guard(int* a) : alive(a) { ++*alive; }
    ~Guard() { --*alive; }
};

Routine Forever(int* alive, int* ticks) {
    Guard g(alive);
    while (true) {
        ++*ticks;
        co_await NextFrame();
    }
}

Routine NestedForever(int* alive, int* ticks) {
    Guard g(alive);
    co_await Forever(alive, ticks);
}

TEST_F(RoutineTest, StoppingCancelsWhereTheRoutineStands) {
    int alive = 0, ticks = 0;
    RoutineHandle a = host->StartRoutine(NestedForever(&alive, &ticks));
    host->StartRoutine(Forever(&alive, &ticks));
    // Two guards from the nested routine and one from the plain one.
    EXPECT_EQ(alive, 3);
    world.Frame(frame);
    // Each of the two loops ticked once on starting and once in this frame.
    EXPECT_EQ(ticks, 4);

    host->StopRoutine(a); // frees both frames of the nested routine
    EXPECT_EQ(alive, 1);
    world.Frame(frame);
    EXPECT_EQ(ticks, 5);

    host->StopAllRoutines();
    EXPECT_EQ(alive, 0);
    world.Frame(frame);
    EXPECT_EQ(ticks, 5);
}

struct SelfStopper : Component {
    int after = 0;
    Routine Run() {
        // Puts the stop into a resumed step, called from World::Frame rather than from
        // StartRoutine.
        co_await NextFrame();
        StopAllRoutines();
        ++after; // the rest of this step still runs
        co_await NextFrame();
        ++after;
    }
};

TEST_F(RoutineTest, ARoutineThatStopsItselfEndsAtItsNextSuspension) {
    auto* s = object->AddComponent<SelfStopper>();
    RoutineHandle h = s->StartRoutine(s->Run());
    world.Frame(frame);
    // The second frame would raise the count to 2 if the routine were still alive.
    world.Frame(frame);
    EXPECT_EQ(s->after, 1);
    EXPECT_FALSE(s->IsRunning(h));
}

TEST_F(RoutineTest, RoutinesEndWithDeactivationComponentAndScene) {
    int alive = 0, ticks = 0;
    host->StartRoutine(Forever(&alive, &ticks));
    object->SetActive(false);
    // Tested before any frame runs, so the routine must end within SetActive itself.
    EXPECT_EQ(alive, 0) << "deactivating the object ends its routines";
    object->SetActive(true);
    EXPECT_FALSE(host->StartRoutine(Routine()) == RoutineHandle{}) << "an active host starts";

    host->StartRoutine(Forever(&alive, &ticks));
    world.Destroy(host);
    // Destruction waits for the end of a frame, so one has to pass before the count is tested.
    world.Frame(frame);
    EXPECT_EQ(alive, 0) << "destroying the component ends its routines";

    // An empty scene: nothing in it could start a routine, so the running count below must be 0.
    world.RegisterScene("next", [](World&) {});
    auto* h2 = object->AddComponent<Host>();
    h2->StartRoutine(Forever(&alive, &ticks));
    world.LoadScene("next");
    world.Frame(frame);
    EXPECT_EQ(alive, 0) << "leaving the scene ends its routines";
    EXPECT_EQ(world.RunningRoutineCount(), 0u);
}

TEST_F(RoutineTest, AnimateClampsProgressAndEndsAtTheFirstResumeAtOne) {
    std::vector<float> seen;
    RoutineHandle h = host->StartRoutine(Animate(3 * frame, [&](float t) { seen.push_back(t); }));
    // Frame time is 0 before the first frame, so the first step applies 0.
    world.Frame(frame);
    world.Frame(frame);
    world.Frame(frame);
    // One call on starting and one in each of three frames: 0, 1/3, 2/3 and 1. The assertion also
    // guards the indexing below.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_FLOAT_EQ(seen[0], 0);
    EXPECT_NEAR(seen[1], 1.0f / 3, 1e-5);
    EXPECT_NEAR(seen[3], 1.0f, 1e-5);
    EXPECT_TRUE(host->IsRunning(h));
    // Progress 1 has been applied, but the routine is still suspended after it. This resume ends
    // it without another call.
    world.Frame(frame);
    EXPECT_FALSE(host->IsRunning(h));
    EXPECT_EQ(seen.size(), 4u);
}

} // namespace
