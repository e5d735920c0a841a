#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

// A timed routine: a C++20 coroutine owned by a component, resumed by the
// world once per frame after Update. It suspends with
//   co_await Wait(1.5);          // resumes on the first frame at which 1.5 s have passed
//   co_await NextFrame();        // resumes on the next frame
//   co_await WaitUntil(pred);    // resumes on the first later frame at which pred() holds
//   co_await OtherRoutine(...);  // runs another routine to its end, then goes on
// Routine bodies take their arguments by value: a coroutine outlives the call
// that created it, so references into the caller would dangle.
class Routine {
  public:
    enum class WaitKind { None, Seconds, Frame, Until, Child };

    struct promise_type {
        WaitKind waitKind = WaitKind::None;
        double waitStart = 0;
        double waitSeconds = 0;
        int64_t waitFrame = 0;
        std::function<bool()> waitCondition;
        promise_type* child = nullptr;
        std::coroutine_handle<promise_type> parent;
        bool done = false;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        // Marks the start of a wait at the current frame and time.
        void BeginWait(WaitKind kind);
        // Whether the wait set by the last suspension is over.
        bool WaitIsOver() const;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& o) noexcept : handle(std::exchange(o.handle, {})) {}
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Done() const { return !handle || handle.promise().done; }
    // Resumes the innermost awaited routine when its wait is over; true when
    // something ran.
    bool Step();
    // Starts the routine: runs it up to its first suspension.
    void Begin();

    // Awaiting a routine runs it nested in the awaiting one.
    bool await_ready() const noexcept { return Done(); }
    Handle await_suspend(Handle awaiting);
    void await_resume() const noexcept {}

  private:
    Handle handle;
};

struct Wait {
    double seconds;
    explicit Wait(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// The animation rule of the game: progress starts at 0 and grows by frame time
// divided by the duration; `apply` gets the progress clamped to 1 on every
// frame; the routine ends at the first resume at which the progress has
// reached 1. The first step happens in the frame the routine starts.
Routine Animate(double duration, std::function<void(float)> apply);

// Identifies a started routine, for stopping it or asking whether it runs.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};
