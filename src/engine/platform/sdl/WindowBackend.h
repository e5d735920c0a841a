#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/platform/Backend.h"
#include "engine/render/Graphics.h"

struct SDL_Window;
struct SDL_Renderer;

// The game in a window: a resizable landscape window (or the whole screen)
// with a vsynced renderer, real frame times and the player's mouse, fingers
// and keys. The screen size is the renderer's output size in pixels, which on
// high-density displays is larger than the window's size in points. F11
// switches between the window and the whole screen. The window is shown
// with its first frame, so it never appears black or bare.
class WindowBackend : public Backend {
  public:
    // Starts SDL's video; false when there is no display to open a window on.
    static bool VideoAvailable();
    // Opens a window of width x height points, or full screen, with or
    // without the mouse pointer; null (with a logged reason) when neither
    // window nor renderer can be made.
    static std::unique_ptr<WindowBackend> Open(World& world, int width, int height, bool fullscreen,
                                               bool hideCursor = false);
    ~WindowBackend() override;

    // Told the new state each time F11 switches full screen on or off.
    std::function<void(bool fullscreen)> onFullscreenChange;

    float FrameTime() override;
    void Frame(float dt, const std::function<void()>& scripted) override;
    bool Screenshot(const std::string& path) override;
    bool QuitRequested() const override { return quit; }

  private:
    WindowBackend(World& world, SDL_Window* window, SDL_Renderer* renderer);
    void PollEvents();
    void UpdateScreenSize();
    void ToggleFullscreen();

    SDL_Window* window;
    SDL_Renderer* renderer;
    Graphics graphics;
    bool vsync = false;
    bool quit = false;
    bool shown = false;
    uint64_t lastCounter = 0; // when the last frame began
    Vector2 pixelsPerPoint{1, 1};
};
