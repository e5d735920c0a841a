#include "engine/render/PaintQueue.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Texture.h"

namespace {

constexpr float frame = 1.0f / 60.0f;

// How many read calls this process has made, as the kernel counts them.
long ReadCalls() {
    std::ifstream io("/proc/self/io");
    std::string key;
    long value = 0;
    while (io >> key >> value)
        if (key == "syscr:") return value;
    return -1;
}

class PaintQueueTest : public ::testing::Test {
  protected:
    void SetUp() override { Time::Reset(); }
    void TearDown() override { Time::Reset(); }

    // A job that paints a 2x2 picture and counts its paintings.
    PaintJob::Paint Counted() {
        return [this] {
            ++painted;
            return SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
        };
    }
    // The job's surface, freed; whether there was one.
    static bool Painted(PaintJob& job) {
        SDL_Surface* surface = job.Take();
        if (surface) SDL_FreeSurface(surface);
        return surface != nullptr;
    }

    World world;
    std::atomic<int> painted = 0;
};

TEST_F(PaintQueueTest, HeldJobsWaitUntilAFrameHasBeenDrawnSinceTheyWereHeld) {
    // Built before the first frame, whose picture is drawn after its update.
    std::shared_ptr<PaintJob> job;
    {
        const PaintQueue::Later later;
        job = PaintQueue::Submit(Counted());
    }
    EXPECT_EQ(PaintQueue::HeldCount(), 1);
    world.Frame(frame);
    EXPECT_EQ(PaintQueue::HeldCount(), 1) << "the first frame is not drawn yet";
    EXPECT_EQ(painted, 0);
    world.Frame(frame);
    EXPECT_EQ(PaintQueue::HeldCount(), 0);
    EXPECT_TRUE(Painted(*job));
    EXPECT_EQ(painted, 1);
    EXPECT_EQ(job->Take(), nullptr) << "handed over once";
}

TEST_F(PaintQueueTest, AJobHeldOnlyWhenAskedAndQueuedAtOnceOtherwise) {
    std::shared_ptr<PaintJob> job;
    {
        const PaintQueue::Later notHeld(false);
        job = PaintQueue::Submit(Counted());
    }
    EXPECT_EQ(PaintQueue::HeldCount(), 0);
    EXPECT_TRUE(Painted(*job));
}

TEST_F(PaintQueueTest, NeedingAHeldPictureQueuesEveryHeldJob) {
    std::shared_ptr<PaintJob> needed, other;
    {
        const PaintQueue::Later later;
        needed = PaintQueue::Submit(Counted());
        other = PaintQueue::Submit(Counted());
    }
    EXPECT_TRUE(Painted(*needed)) << "painted when needed, before any frame";
    EXPECT_EQ(PaintQueue::HeldCount(), 0);
    EXPECT_TRUE(Painted(*other));
    EXPECT_EQ(painted, 2);
}

TEST_F(PaintQueueTest, APictureGoneBeforeItIsPaintedIsNeverPainted) {
    {
        const PaintQueue::Later later;
        const Texture dropped(2, 2, Counted(), "dropped");
        EXPECT_EQ(dropped.Width(), 2);
    }
    world.Frame(frame);
    world.Frame(frame);
    EXPECT_EQ(PaintQueue::HeldCount(), 0);
    // Later jobs go after it; the one dropped is not among them.
    std::vector<std::shared_ptr<PaintJob>> after;
    for (int i = 0; i < 16; ++i)
        after.push_back(PaintQueue::Submit(Counted()));
    for (const auto& job : after)
        EXPECT_TRUE(Painted(*job));
    EXPECT_EQ(painted, 16);
}

TEST_F(PaintQueueTest, ManyPicturesArePaintedWhetherTakenOrDropped) {
    // Dropping a job another thread is painting frees its surface there.
    std::vector<std::shared_ptr<PaintJob>> jobs;
    for (int i = 0; i < 64; ++i)
        jobs.push_back(PaintQueue::Submit(Counted()));
    int taken = 0;
    for (size_t i = 0; i < jobs.size(); ++i) {
        if (i % 2)
            jobs[i]->Drop();
        else
            taken += Painted(*jobs[i]);
    }
    EXPECT_EQ(taken, 32);
}

} // namespace

// Frames with nothing to paint ask the system nothing: the number of
// processors, which the painters are limited to, is read once, not on every
// frame that looks for held pictures.
TEST_F(PaintQueueTest, IdleFramesReadNothing) {
    { const PaintQueue::Later later; } // the frame service looks for held pictures
    world.Frame(frame);
    const long before = ReadCalls();
    ASSERT_GE(before, 0) << "no read count in /proc/self/io";
    constexpr int frames = 600;
    for (int i = 0; i < frames; ++i)
        world.Frame(frame);
    EXPECT_LT(ReadCalls() - before, frames / 10);
}
