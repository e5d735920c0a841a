#pragma once
#include <functional>
#include <string>

class World;

// How a window's frames are drawn: `Gpu` through SDL's accelerated renderer,
// `Software` by the engine's own rasterizer straight into the window's
// framebuffer; `Auto` takes the accelerated renderer unless it turns
// out to be a software one (no GPU), and then draws in software.
enum class RendererChoice { Auto, Gpu, Software };

// Runs the frames of a world and shows them: in a window (sdl/WindowBackend)
// or on an offscreen frame (headless/HeadlessBackend).
class Backend {
  public:
    // Length of a headless frame and of every frame a scenario script runs.
    static constexpr float virtualFrame = 1.0f / 60;

    explicit Backend(World& world_) : world(world_) {}
    virtual ~Backend() = default;
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    World& GetWorld() const { return world; }
    // Length of the next frame: the real time since the last one (at most
    // 0.1 s) in a window, exactly 1/60 s headless.
    virtual float FrameTime() = 0;
    // One frame: begins the input frame, feeds the platform's events, calls
    // `scripted` (when set) to feed a script's, advances the world by dt and
    // shows the result.
    virtual void Frame(float dt, const std::function<void()>& scripted) = 0;
    // Draws the world as it is now and writes the picture to a PNG file.
    virtual bool Screenshot(const std::string& path) = 0;
    // True once the player has asked to close the window.
    virtual bool QuitRequested() const { return false; }

    // The game pauses while its window is minimised or has lost the focus:
    // a paused frame runs nothing of the world (its virtual clock stands
    // still, no component or routine runs) and the sound device is paused.
    // All goes on where it stood once the window is back. The window's
    // events tell these, and a script may.
    void SetFocus(bool focused);
    void SetMinimised(bool minimised);
    bool Paused() const { return !focused || minimised; }

  protected:
    World& world;

  private:
    void Follow(bool wasPaused);

    bool focused = true;
    bool minimised = false;
};
