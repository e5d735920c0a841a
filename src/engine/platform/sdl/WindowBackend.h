#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Math.h"
#include "engine/platform/Backend.h"
#include "engine/render/Graphics.h"

struct SDL_Window;
struct SDL_Renderer;

// The game in a window: a resizable landscape window (or the whole screen)
// with a vsynced renderer, real frame times and the player's mouse, fingers
// and keys. The screen size is the renderer's output size in pixels, which on
// high-density displays is larger than the window's size in points.
class WindowBackend : public Backend {
  public:
    // Starts SDL's video; false when there is no display to open a window on.
    static bool VideoAvailable();
    // Opens a window of width x height points, or full screen; null (with a
    // logged reason) when neither window nor renderer can be made.
    static std::unique_ptr<WindowBackend> Open(World& world, int width, int height,
                                               bool fullscreen);
    ~WindowBackend() override;

    float FrameTime() override;
    void Frame(float dt, const std::function<void()>& scripted) override;
    bool Screenshot(const std::string& path) override;
    bool QuitRequested() const override { return quit; }

  private:
    WindowBackend(World& world, SDL_Window* window, SDL_Renderer* renderer);
    void PollEvents();
    void UpdateScreenSize();

    SDL_Window* window;
    SDL_Renderer* renderer;
    Graphics graphics;
    bool vsync = false;
    bool quit = false;
    uint64_t lastCounter = 0; // when the last frame began
    Vector2 pixelsPerPoint{1, 1};
};
