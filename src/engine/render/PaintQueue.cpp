/*
 * Paints pictures on short-lived threads and hands each surface to whoever asks for it. A
 * submitted job goes into the queue, or into the held list while a Later is in force. A painter or
 * the caller of Take claims it by setting its state to Painting under the pool's mutex, then
 * paints with the mutex released. That one mutex guards the jobs' states and surfaces as well as
 * the pool.
 */
#include "engine/render/PaintQueue.h"

#include <SDL.h>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {

// AddPainters clamps the reported hardware threads to 1..16: 0 (unknown) gives one painter, 32
// gives 16.
constexpr unsigned maxPainters = 16;

struct Pool {
    std::mutex mutex;
    std::condition_variable painted; // a job has been painted
    std::deque<std::shared_ptr<PaintJob>> queue;
    std::vector<std::shared_ptr<PaintJob>> held;
    int64_t heldAt = 0; // the frame in which the last job was held back
    int holds = 0;      // Later scopes in force
    std::list<std::thread> painters;
    std::vector<std::thread::id> ended; // painters whose work is over, to be joined
    unsigned running = 0;

    // Painters empty the queue before they end, so exit waits for the queued jobs, though not for
    // held ones. The mutex is not taken here because Work needs it to finish.
    ~Pool() {
        for (std::thread& painter : painters)
            painter.join();
    }
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

} // namespace

PaintJob::PaintJob(Paint paint_) : paint(std::move(paint_)), state(State::Queued) {}

PaintJob::~PaintJob() {
    if (surface) SDL_FreeSurface(surface);
}

void PaintJob::RunIfWaiting() {
    Pool& pool = ThePool();
    Paint work;
    {
        const std::lock_guard lock(pool.mutex);
        if (state != State::Queued && state != State::Held) return;
        state = State::Painting;
        work = std::move(paint);
    }
    SDL_Surface* result = work ? work() : nullptr;
    // Destroys what the closure captured before the mutex is taken again, so a destructor that
    // calls back into the queue cannot deadlock.
    work = nullptr;
    const std::lock_guard lock(pool.mutex);
    if (dropped) {
        if (result) SDL_FreeSurface(result);
        state = State::Dropped;
    } else {
        surface = result;
        state = State::Done;
    }
    pool.painted.notify_all();
}

SDL_Surface* PaintJob::Take() {
    Pool& pool = ThePool();
    {
        const std::lock_guard lock(pool.mutex);
        if (state == State::Held) PaintQueue::QueueHeld();
    }
    // A painter taking parts it submitted paints the unstarted ones itself, so it gets on even
    // when all painters are busy. The job's queue entry stays behind; whoever pops it finds the
    // state changed and skips it.
    RunIfWaiting();
    std::unique_lock lock(pool.mutex);
    pool.painted.wait(lock, [this] { return state != State::Painting; });
    SDL_Surface* result = surface;
    surface = nullptr;
    return result;
}

void PaintJob::Drop() {
    Pool& pool = ThePool();
    // Declared before the lock, so the closure is destroyed after the mutex is released.
    Paint unused;
    const std::lock_guard lock(pool.mutex);
    if (state == State::Painting) {
        dropped = true;
        return;
    }
    if (state == State::Queued || state == State::Held) {
        state = State::Dropped;
        unused = std::move(paint);
    }
    if (surface) SDL_FreeSurface(surface);
    surface = nullptr;
}

std::shared_ptr<PaintJob> PaintQueue::Submit(PaintJob::Paint paint) {
    auto job = std::make_shared<PaintJob>(std::move(paint));
    Pool& pool = ThePool();
    const std::lock_guard lock(pool.mutex);
    if (pool.holds > 0) {
        job->state = PaintJob::State::Held;
        pool.held.push_back(job);
        pool.heldAt = Time::frameCount;
        return job;
    }
    pool.queue.push_back(job);
    AddPainters();
    return job;
}

std::shared_ptr<PaintJob> PaintQueue::SubmitPart(PaintJob::Paint paint) {
    auto job = std::make_shared<PaintJob>(std::move(paint));
    Pool& pool = ThePool();
    const std::lock_guard lock(pool.mutex);
    pool.queue.push_front(job);
    AddPainters();
    return job;
}

void PaintQueue::Work() {
    Pool& pool = ThePool();
    std::unique_lock lock(pool.mutex);
    while (!pool.queue.empty()) {
        const std::shared_ptr<PaintJob> job = std::move(pool.queue.front());
        pool.queue.pop_front();
        lock.unlock();
        job->RunIfWaiting();
        lock.lock();
    }
    // Done under the same lock as the empty check, so the next job submitted sees the lower count
    // and can get a new painter.
    --pool.running;
    pool.ended.push_back(std::this_thread::get_id());
}

void PaintQueue::AddPainters() {
    Pool& pool = ThePool();
    // A painter that has ended needs nothing more of the lock to finish.
    for (auto it = pool.painters.begin(); it != pool.painters.end();) {
        if (std::find(pool.ended.begin(), pool.ended.end(), it->get_id()) == pool.ended.end()) {
            ++it;
            continue;
        }
        it->join();
        it = pool.painters.erase(it);
    }
    // Thread ids can be reused after a join: a stale one could match a working painter, and
    // joining that under the lock would deadlock.
    pool.ended.clear();
    // Asked once: the system reads a file for it, and this runs on every frame.
    static const unsigned limit = std::clamp(std::thread::hardware_concurrency(), 1u, maxPainters);
    // Busy painters count too: with a limit of 8, 2 running and 5 queued, 3 more start.
    while (pool.running < limit && pool.running < pool.queue.size()) {
        ++pool.running;
        pool.painters.emplace_back(&PaintQueue::Work);
    }
}

PaintQueue::Later::Later(bool hold_) : hold(hold_) {
    if (!hold) return;
    const std::lock_guard lock(ThePool().mutex);
    ++ThePool().holds;
}

PaintQueue::Later::~Later() {
    if (!hold) return;
    {
        const std::lock_guard lock(ThePool().mutex);
        --ThePool().holds;
    }
    World::AddFrameService(&PaintQueue::StartHeldWhenDue);
}

int PaintQueue::HeldCount() {
    Pool& pool = ThePool();
    const std::lock_guard lock(pool.mutex);
    return static_cast<int>(std::count_if(pool.held.begin(), pool.held.end(), [](const auto& job) {
        return job->state == PaintJob::State::Held;
    }));
}

void PaintQueue::QueueHeld() {
    Pool& pool = ThePool();
    for (const std::shared_ptr<PaintJob>& job : pool.held) {
        // Drop leaves its job in the held list, so dropped ones are passed over here.
        if (job->state != PaintJob::State::Held) continue;
        job->state = PaintJob::State::Queued;
        pool.queue.push_back(job);
    }
    pool.held.clear();
    AddPainters();
}

void PaintQueue::StartHeldWhenDue() {
    Pool& pool = ThePool();
    const std::lock_guard lock(pool.mutex);
    // Held while a scene was built, before the frame that first draws it;
    // a clock set back means a new run.
    const bool drawnSince = Time::frameCount >= pool.heldAt + 2 || Time::frameCount < pool.heldAt;
    // Jobs held in frame 10 wait through frame 11 and are queued in frame 12. With nothing held,
    // this still joins painters that have ended.
    if (pool.holds == 0 && drawnSince) QueueHeld();
}
