#pragma once
#include <functional>
#include <memory>

struct SDL_Surface;

// One picture to paint, queued on the PaintQueue.
class PaintJob {
  public:
    using Paint = std::function<SDL_Surface*()>;
    explicit PaintJob(Paint paint);
    ~PaintJob();
    PaintJob(const PaintJob&) = delete;
    PaintJob& operator=(const PaintJob&) = delete;

    // The painted surface, handed over once (later calls give null): painted
    // here when no thread has started it yet, waited for while one paints it.
    SDL_Surface* Take();
    // Nobody needs the picture any more: a job not started yet is never
    // painted; one being painted is freed by its painter when it is done.
    void Drop();

  private:
    friend class PaintQueue;
    enum class State { Queued, Held, Painting, Done, Dropped };
    // Paints the job here unless it was started or dropped already.
    void RunIfWaiting();

    Paint paint;
    State state;
    bool dropped = false; // dropped while being painted
    SDL_Surface* surface = nullptr;
};

// Pictures painted on a few threads besides the one that builds the scene,
// in the order they are asked for. The threads are started when there is
// work and end when there is none, so none stays once the pictures are
// painted; a picture needed before a thread took it is painted by the one
// that needs it.
//
// A scene can hold back the pictures of what its first frame does not show
// (hidden panels, costumes to change into): jobs queued while a Later is in
// force wait until the frame after the first picture has been shown, so
// that the pictures on screen get the threads to themselves. Should a held
// picture be needed before, every held job is queued at once.
class PaintQueue {
  public:
    static std::shared_ptr<PaintJob> Submit(PaintJob::Paint paint);
    // A part of a picture being painted now: queued ahead of the rest, and
    // never held back.
    static std::shared_ptr<PaintJob> SubmitPart(PaintJob::Paint paint);

    // Holds back the jobs queued while it lives, when `hold` is true.
    class Later {
      public:
        explicit Later(bool hold = true);
        ~Later();
        Later(const Later&) = delete;
        Later& operator=(const Later&) = delete;

      private:
        bool hold;
    };

    // How many jobs are held back now (tests).
    static int HeldCount();

  private:
    friend class PaintJob;
    // Queues every held job; the pool's lock is held.
    static void QueueHeld();
    // A painter thread: paints queued jobs until there are none.
    static void Work();
    // Painters for the queued jobs, as many as the limit allows; the
    // pool's lock is held.
    static void AddPainters();
    // The world's frame service: queues the held jobs once a frame has been
    // drawn since they were held.
    static void StartHeldWhenDue();
};
