#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/platform/Backend.h"
#include "engine/render/Graphics.h"
#include "engine/run/WindowPlace.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

// The game in a window: a resizable landscape window (or the whole screen)
// drawn on the GPU or by the engine's rasterizer at 60 frames a second, real
// frame times and the player's mouse, fingers and keys. The screen size is
// the renderer's output size in pixels, which on high-density displays is
// larger than the window's size in points. F11 switches between the window
// and the whole screen. The window is shown with its first frame, so it
// never appears black or bare. While it is minimised or away from the focus
// the game is paused and the loop sleeps until the window's next event.
class WindowBackend : public Backend {
  public:
    // Starts SDL's video; false when there is no display to open a window on.
    static bool VideoAvailable();
    // Opens a window of width x height points in the middle of the screen
    // (or at a `kept` place, made to fit the displays there are now), or
    // full screen, with or without the mouse pointer, drawn as `choice` says
    // (the way taken goes in the log at info level); null (with a logged
    // reason) when neither window nor renderer can be made.
    static std::unique_ptr<WindowBackend> Open(World& world, int width, int height, bool fullscreen,
                                               bool hideCursor = false,
                                               RendererChoice choice = RendererChoice::Auto,
                                               std::optional<WindowPlace> kept = {});
    // Whether an accelerated renderer draws on the CPU after all: SDL's
    // software renderer, or OpenGL on a software rasterizer (the GL renderer
    // string names llvmpipe, softpipe or a software rasterizer).
    static bool DrawsInSoftware(const std::string& rendererName, bool softwareFlag,
                                const std::string& glRenderer);
    // The way to draw: on the GPU or not, given the choice and whether the
    // accelerated renderer draws in software.
    static bool UseGpu(RendererChoice choice, bool acceleratedInSoftware);
    ~WindowBackend() override;

    // Told the new state each time F11 switches full screen on or off.
    std::function<void(bool fullscreen)> onFullscreenChange;
    // Takes the screen's density as given instead of the display's report.
    void GiveDpi(float dpi);
    // Told, as the window closes, where it last was as a window (neither
    // full screen, maximised nor minimised), when it ever was one.
    std::function<void(const WindowPlace& place)> onClose;

    float FrameTime() override;
    void Frame(float dt, const std::function<void()>& scripted) override;
    bool Screenshot(const std::string& path) override;
    bool QuitRequested() const override { return quit; }

  private:
    WindowBackend(World& world, SDL_Window* window, SDL_Renderer* renderer, bool rasterize);
    void PollEvents();
    // Follows a change of the window: shown again, minimised, focus.
    void FollowWindow(uint8_t change);
    void WaitWhilePaused();
    // Notes the window's place while it is a plain window.
    void TrackPlace();
    // Puts the game's icon on the window, for task bars and window lists.
    void ShowIcon();
    void UpdateScreenSize();
    void ToggleFullscreen();
    // Makes the rasterizer's frame: the window's surface at its size now.
    void MakeFrame();
    void ReleaseFrame();
    void Present();

    SDL_Window* window;
    SDL_Renderer* renderer;                // the window's, on the GPU; null for the rasterizer
    bool rasterize;                        // drawn by the engine's rasterizer into `frame`
    bool dpiGiven = false;                 // Screen::dpi set by the command line, not the display
    SDL_Surface* frame = nullptr;          // the window's surface
    SDL_Renderer* frameRenderer = nullptr; // SDL's software renderer on `frame`
    bool showWhole = true;                 // the next present shows the whole frame
    std::unique_ptr<Graphics> graphics;
    bool quit = false;
    bool shown = false;       // the window appears with its first picture
    uint64_t lastCounter = 0; // when the last frame began
    Vector2 pixelsPerPoint{1, 1};
    WindowPlace windowed; // the last place as a plain window; 0 x 0 if none
};
