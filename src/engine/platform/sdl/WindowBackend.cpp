#include "engine/platform/sdl/WindowBackend.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/platform/sdl/SdlInput.h"
#include "engine/platform/sdl/SdlTextInput.h"

namespace {
constexpr double maxFrameTime = 0.1;         // a stall must not make the game jump
constexpr double targetFrameTime = 1.0 / 60; // the pace kept without vsync

// The video drivers to try when none is asked for. Without a display SDL
// would fall back to drivers that show nothing (offscreen, dummy, evdev), so
// those are left out. Wayland is left out where it cannot connect (no
// runtime directory, socket or absolute display path): libwayland would
// write an error line of its own there.
std::string DisplayDrivers() {
    const char* runtimeDir = SDL_getenv("XDG_RUNTIME_DIR");
    const char* waylandDisplay = SDL_getenv("WAYLAND_DISPLAY");
    const bool waylandReachable =
        runtimeDir || SDL_getenv("WAYLAND_SOCKET") || (waylandDisplay && waylandDisplay[0] == '/');
    std::string drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const std::string name = SDL_GetVideoDriver(i);
        if (name == "offscreen" || name == "dummy" || name == "evdev") continue;
        if (name == "wayland" && !waylandReachable) continue;
        drivers += (drivers.empty() ? "" : ",") + name;
    }
    return drivers;
}

} // namespace

bool WindowBackend::VideoAvailable() {
    // The window's class on X11 (the desktop entry's StartupWMClass) and its
    // application id on Wayland (the desktop entry's name), so that docks
    // and task bars show the game's icon; a value set outside is kept.
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", "lettertrain", 0);
    SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", "org.lettertrain.game", 0);
    SDL_SetHint(SDL_HINT_APP_NAME, "Letter Train");
    // SDL_VIDEODRIVER, when set, is the user's choice and is respected.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        const std::string drivers = DisplayDrivers();
        if (drivers.empty()) return false;
        SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    }
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GetNumVideoDisplays() > 0;
}

std::unique_ptr<WindowBackend> WindowBackend::Open(World& world, int width, int height,
                                                   bool fullscreen, bool hideCursor) {
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN |
                         (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_Window* window = SDL_CreateWindow("Letter Train", SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window) {
        Log::Error(std::string("Cannot open a window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) {
        Log::Info(std::string("No accelerated renderer (") + SDL_GetError() +
                  "); drawing in software");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        Log::Error(std::string("Cannot draw in the window: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        return nullptr;
    }
    SDL_ShowCursor(hideCursor ? SDL_DISABLE : SDL_ENABLE);
    Log::Info(std::string("A window of ") + std::to_string(width) + "x" + std::to_string(height) +
              (fullscreen ? ", on the whole screen" : "") +
              (hideCursor ? ", without the mouse pointer" : ""));
    return std::unique_ptr<WindowBackend>(new WindowBackend(world, window, renderer));
}

WindowBackend::WindowBackend(World& world_, SDL_Window* window_, SDL_Renderer* renderer_)
    : Backend(world_), window(window_), renderer(renderer_), graphics(renderer_),
      lastCounter(SDL_GetPerformanceCounter()) {
    SDL_RendererInfo info;
    vsync = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
    UpdateScreenSize();
}

WindowBackend::~WindowBackend() {
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
}

void WindowBackend::UpdateScreenSize() {
    int pixelWidth = 0, pixelHeight = 0, pointWidth = 0, pointHeight = 0;
    SDL_GetRendererOutputSize(renderer, &pixelWidth, &pixelHeight);
    SDL_GetWindowSize(window, &pointWidth, &pointHeight);
    if (pixelWidth <= 0 || pixelHeight <= 0 || pointWidth <= 0 || pointHeight <= 0) return;
    Screen::SetSize(pixelWidth, pixelHeight);
    pixelsPerPoint = {static_cast<float>(pixelWidth) / static_cast<float>(pointWidth),
                      static_cast<float>(pixelHeight) / static_cast<float>(pointHeight)};
}

float WindowBackend::FrameTime() {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const auto since = [&] {
        return static_cast<double>(SDL_GetPerformanceCounter() - lastCounter) / frequency;
    };
    // Without vsync nothing paces the loop; sleep rather than spin the CPU.
    if (!vsync && since() < targetFrameTime)
        SDL_Delay(static_cast<Uint32>((targetFrameTime - since()) * 1000));
    return static_cast<float>(std::min(since(), maxFrameTime));
}

void WindowBackend::ToggleFullscreen() {
    const bool on = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) == 0;
    if (SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warn(std::string("Cannot switch full screen ") + (on ? "on" : "off") + ": " +
                  SDL_GetError());
        return;
    }
    UpdateScreenSize();
    Log::Info(on ? "Full screen" : "In a window");
    if (onFullscreenChange) onFullscreenChange(on);
}

void WindowBackend::PollEvents() {
    KeepTextInputInStep();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            quit = true;
        } else if (event.type == SDL_WINDOWEVENT) {
            UpdateScreenSize(); // resized, or moved to a display of another density
        } else {
            FeedInputEvent(event, pixelsPerPoint);
            FeedTextEvent(event);
        }
    }
}

void WindowBackend::Frame(float dt, const std::function<void()>& scripted) {
    lastCounter = SDL_GetPerformanceCounter();
    Input::BeginFrame();
    PollEvents();
    if (scripted) scripted();
    if (Input::GetKeyDown("f11")) ToggleFullscreen();
    world.Frame(dt);
    DrawFrame(world, graphics);
    if (!shown) {
        SDL_ShowWindow(window);
        shown = true;
    }
    SDL_RenderPresent(renderer);
}

bool WindowBackend::Screenshot(const std::string& path) {
    DrawFrame(world, graphics);
    return graphics.SavePng(path);
}
