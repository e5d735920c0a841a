/*
 * Runs nested coroutines on the frame clock. A suspending routine records its wait in its own
 * promise, and Step, called on the outermost routine, follows the child links to the innermost one
 * and resumes it once that wait is over. When a child ends, control passes straight back to its
 * parent within the same frame.
 */
#include "engine/core/Routine.h"

#include "engine/core/Time.h"

namespace {
// Waits are measured on the frame clock; the tolerance absorbs the rounding
// of summed frame times (90 frames of 1/60 s are 1.5 s).
constexpr double timeTolerance = 1e-6;
} // namespace

std::coroutine_handle<>
Routine::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    p.done = true;
    if (p.parent) {
        // The links are cleared before the parent resumes, because its body may free this child's
        // frame at once.
        p.parent.promise().waitKind = WaitKind::None;
        p.parent.promise().child = nullptr;
        return p.parent;
    }
    return std::noop_coroutine();
}

void Routine::promise_type::BeginWait(WaitKind kind) {
    waitKind = kind;
    waitStart = Time::time;
    waitFrame = Time::frameCount;
}

bool Routine::promise_type::WaitIsOver() const {
    // No wait ever ends in the frame it began.
    if (waitKind != WaitKind::None && Time::frameCount <= waitFrame) return false;
    switch (waitKind) {
    case WaitKind::None:
    case WaitKind::Frame:
        return true;
    case WaitKind::Seconds:
        return Time::time - waitStart >= waitSeconds - timeTolerance;
    case WaitKind::Until:
        return waitCondition();
    case WaitKind::Child:
        return false;
    }
    return false;
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle) handle.destroy();
        handle = std::exchange(o.handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

void Routine::Begin() {
    // This does not check any wait, so it is meant for the first run only.
    if (handle && !handle.done()) handle.resume();
}

bool Routine::Step() {
    if (Done()) return false;
    promise_type* leaf = &handle.promise();
    while (leaf->waitKind == WaitKind::Child && leaf->child)
        leaf = leaf->child;
    if (!leaf->WaitIsOver()) return false;
    // The wait is cleared before resuming, since the body may record its next one in the same
    // promise. The leaf must not be touched afterwards: its frame may be gone.
    leaf->waitKind = WaitKind::None;
    leaf->waitCondition = nullptr;
    Handle::from_promise(*leaf).resume();
    return true;
}

Routine::Handle Routine::await_suspend(Handle awaiting) {
    awaiting.promise().waitKind = WaitKind::Child;
    awaiting.promise().child = &handle.promise();
    handle.promise().parent = awaiting;
    // Returning the handle starts the child immediately, without waiting for a frame.
    return handle;
}

void Wait::await_suspend(Routine::Handle h) const {
    h.promise().BeginWait(Routine::WaitKind::Seconds);
    h.promise().waitSeconds = seconds;
}

void NextFrame::await_suspend(Routine::Handle h) const {
    h.promise().BeginWait(Routine::WaitKind::Frame);
}

void WaitUntil::await_suspend(Routine::Handle h) const {
    h.promise().BeginWait(Routine::WaitKind::Until);
    h.promise().waitCondition = condition;
}

Routine Animate(double duration, std::function<void(float)> apply) {
    double progress = 0;
    while (progress < 1) {
        // A duration of 0.05 at 1/60 s per frame applies about 1/3, 2/3 and 1, then ends on the
        // fourth frame. A duration of zero or less applies 1 once.
        progress = duration > 0 ? progress + Time::deltaTime / duration : 1;
        // Whole numbers of frames reach exactly 1 despite float rounding.
        if (progress >= 1 - timeTolerance) progress = 1;
        apply(static_cast<float>(progress));
        co_await NextFrame();
    }
}
