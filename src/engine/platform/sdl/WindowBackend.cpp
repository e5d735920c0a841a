#include "engine/platform/sdl/WindowBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/AssetFolder.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/platform/sdl/SdlInput.h"
#include "engine/platform/sdl/SdlTextInput.h"
#include "engine/render/SvgPicture.h"

namespace {
constexpr double maxFrameTime = 0.1;         // a stall must not make the game jump
constexpr double targetFrameTime = 1.0 / 60; // the pace kept
constexpr int pausedWaitMs = 100;            // the longest sleep of a paused frame
// The window's icon, one of the game's pictures, and the size it is painted at.
constexpr const char* iconFile = "art/icon.svg";
constexpr int iconSize = 128;

// The parts of the displays that windows may use (without task bars), the
// main display first.
std::vector<WindowPlace> UsableDisplays() {
    std::vector<WindowPlace> displays;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect r{};
        if (SDL_GetDisplayUsableBounds(i, &r) == 0) displays.push_back({r.x, r.y, r.w, r.h});
    }
    return displays;
}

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

// The renderer string of the current OpenGL context; empty without one.
std::string GlRendererString() {
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned glRenderer = 0x1F01; // GL_RENDERER
    auto* get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* text = get ? get(glRenderer) : nullptr;
    return text ? reinterpret_cast<const char*>(text) : "";
}

// Whether the system has a graphics device to draw with at all (Linux lists
// its GPUs under /dev/dri). Elsewhere the accelerated renderer is asked.
bool GpuDevicePresent() {
#ifdef __linux__
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error))
        if (entry.path().filename().string().starts_with("card")) return true;
    return false;
#else
    return true;
#endif
}

} // namespace

bool WindowBackend::DrawsInSoftware(const std::string& rendererName, bool softwareFlag,
                                    const std::string& glRenderer) {
    if (softwareFlag || rendererName == "software") return true;
    std::string lower = glRenderer;
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* cpu : {"llvmpipe", "softpipe", "software rasterizer", "swrast"})
        if (lower.find(cpu) != std::string::npos) return true;
    return false;
}

bool WindowBackend::UseGpu(RendererChoice choice, bool acceleratedInSoftware) {
    return choice == RendererChoice::Gpu ||
           (choice == RendererChoice::Auto && !acceleratedInSoftware);
}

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
                                                   bool fullscreen, bool hideCursor,
                                                   RendererChoice choice,
                                                   std::optional<WindowPlace> kept) {
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Hidden until its first picture is drawn, so no bare window shows.
    const Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    if (kept) {
        const WindowPlace fitted = WindowPlace::Fit(*kept, UsableDisplays());
        x = fitted.x;
        y = fitted.y;
        width = fitted.width;
        height = fitted.height;
    }
    SDL_Window* window = SDL_CreateWindow("Letter Train", x, y, width, height, flags);
    if (!window) {
        Log::Error(std::string("No window could open: ") + SDL_GetError());
        return nullptr;
    }
    // Without a GPU an accelerated renderer is OpenGL on a software
    // rasterizer, which spreads every frame over many threads; the engine's
    // own rasterizer draws the same frame on one for less work.
    SDL_Renderer* renderer = nullptr;
    std::string way = "the engine's rasterizer, as asked";
    // Without a graphics device OpenGL would be drawn on the CPU; asking it
    // would start its threads, which stay, only to learn that.
    if (choice == RendererChoice::Auto && !GpuDevicePresent()) {
        way = "the engine's rasterizer: no graphics device";
    } else if (choice != RendererChoice::Software) {
        renderer =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!renderer) {
            way = std::string("the engine's rasterizer: no accelerated renderer (") +
                  SDL_GetError() + ")";
        } else {
            SDL_RendererInfo info{};
            SDL_GetRendererInfo(renderer, &info);
            const std::string name = info.name ? info.name : "";
            const std::string gl = name.starts_with("opengl") ? GlRendererString() : "";
            const bool inSoftware =
                DrawsInSoftware(name, (info.flags & SDL_RENDERER_SOFTWARE) != 0, gl);
            const std::string found =
                "SDL's " + name + " renderer" + (gl.empty() ? "" : " on " + gl);
            if (UseGpu(choice, inSoftware)) {
                way = found;
            } else {
                way = "the engine's rasterizer: " + found + " draws on the CPU";
                SDL_DestroyRenderer(renderer);
                renderer = nullptr;
            }
        }
    }
    const bool rasterize = !renderer;
    // The rasterizer draws straight into the window's own framebuffer
    // (shared memory on X11), not through a texture of a GPU renderer.
    if (rasterize) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (rasterize && !SDL_GetWindowSurface(window)) {
        Log::Error(std::string("Cannot draw in the window: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        return nullptr;
    }
    SDL_ShowCursor(hideCursor ? SDL_DISABLE : SDL_ENABLE);
    Log::Info(std::string("A window of ") + std::to_string(width) + "x" + std::to_string(height) +
              (fullscreen ? ", on the whole screen" : "") +
              (hideCursor ? ", without the mouse pointer" : ""));
    Log::Info("Drawing with " + way);
    return std::unique_ptr<WindowBackend>(new WindowBackend(world, window, renderer, rasterize));
}

WindowBackend::WindowBackend(World& world_, SDL_Window* window_, SDL_Renderer* renderer_,
                             bool rasterize_)
    : Backend(world_), window(window_), renderer(renderer_), rasterize(rasterize_),
      lastCounter(SDL_GetPerformanceCounter()) {
    if (!rasterize) graphics = std::make_unique<Graphics>(renderer);
    UpdateScreenSize();
    TrackPlace();
}

WindowBackend::~WindowBackend() {
    if (onClose && windowed.width > 0) onClose(windowed);
    ReleaseFrame();
    graphics.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
}

void WindowBackend::MakeFrame() {
    ReleaseFrame();
    // The window's surface, remade by SDL at the window's new size.
    frame = SDL_GetWindowSurface(window);
    frameRenderer = frame ? SDL_CreateSoftwareRenderer(frame) : nullptr;
    if (!frameRenderer) {
        Log::Error(std::string("Cannot make the frame to draw in: ") + SDL_GetError());
        ReleaseFrame();
        return;
    }
    graphics = std::make_unique<Graphics>(frameRenderer, frame);
    showWhole = true;
}

void WindowBackend::ReleaseFrame() {
    if (!rasterize) return;
    graphics.reset(); // before its renderer
    if (frameRenderer) SDL_DestroyRenderer(frameRenderer);
    frameRenderer = nullptr;
    frame = nullptr; // the window's own
}

void WindowBackend::Present() {
    if (!shown) {
        SDL_ShowWindow(window);
        shown = true;
        showWhole = true;
        ShowIcon(); // after the first picture, which does not wait for it
    }
    if (!rasterize) {
        SDL_RenderPresent(renderer);
        return;
    }
    if (!graphics) return;
    SDL_RenderFlush(frameRenderer);
    // Only the changed parts of the frame go to the display; none when the
    // frame is as it was.
    const std::vector<PixelRect> changed = graphics->TakeChanges();
    int failed = 0;
    if (showWhole) {
        failed = SDL_UpdateWindowSurface(window);
        showWhole = false;
    } else if (!changed.empty()) {
        std::vector<SDL_Rect> rects;
        rects.reserve(changed.size());
        for (const PixelRect& r : changed)
            rects.push_back({r.x, r.y, r.w, r.h});
        failed = SDL_UpdateWindowSurfaceRects(window, rects.data(), static_cast<int>(rects.size()));
    }
    // SDL lets go of the window's surface when the window changes (full
    // screen on or off, some resizes): a new one is drawn whole next frame.
    if (failed) MakeFrame();
}

void WindowBackend::GiveDpi(float dpi) {
    dpiGiven = true;
    Screen::dpi = dpi;
}

void WindowBackend::UpdateScreenSize() {
    int pixelWidth = 0, pixelHeight = 0, pointWidth = 0, pointHeight = 0;
    if (rasterize)
        SDL_GetWindowSizeInPixels(window, &pixelWidth, &pixelHeight);
    else
        SDL_GetRendererOutputSize(renderer, &pixelWidth, &pixelHeight);
    SDL_GetWindowSize(window, &pointWidth, &pointHeight);
    if (pixelWidth <= 0 || pixelHeight <= 0 || pointWidth <= 0 || pointHeight <= 0) return;
    Screen::SetSize(pixelWidth, pixelHeight);
    pixelsPerPoint = {static_cast<float>(pixelWidth) / static_cast<float>(pointWidth),
                      static_cast<float>(pixelHeight) / static_cast<float>(pointHeight)};
    // The display's density is in points; a window drawn at a finer pixel
    // size has that many more pixels an inch.
    float pointDpi = 0;
    if (!dpiGiven &&
        SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), nullptr, &pointDpi, nullptr) == 0) {
        const float dpi = pointDpi * pixelsPerPoint.x;
        Screen::dpi = dpi >= Screen::minDpi && dpi <= Screen::maxDpi ? dpi : Screen::defaultDpi;
    }
    if (rasterize && (!frame || frame->w != pixelWidth || frame->h != pixelHeight)) MakeFrame();
}

float WindowBackend::FrameTime() {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const auto since = [&] {
        return static_cast<double>(SDL_GetPerformanceCounter() - lastCounter) / frequency;
    };
    // Renderers may claim vsync and not wait for it (SDL's software renderer,
    // OpenGL on a virtual display), so a frame that ends early sleeps out its
    // time rather than drawing the next at once; a present that waits for
    // the display leaves nothing to sleep. The first frame, which shows the
    // window, goes at once.
    if (shown && since() < targetFrameTime)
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
            FollowWindow(event.window.event);
        } else {
            FeedInputEvent(event, pixelsPerPoint);
            FeedTextEvent(event);
        }
    }
}

void WindowBackend::TrackPlace() {
    if (SDL_GetWindowFlags(window) &
        (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED))
        return;
    SDL_GetWindowPosition(window, &windowed.x, &windowed.y);
    SDL_GetWindowSize(window, &windowed.width, &windowed.height);
}

void WindowBackend::ShowIcon() {
    const std::string file = AssetFolder::Path(iconFile);
    SDL_Surface* icon = SvgPicture::Paint(file, iconSize, iconSize);
    if (!icon) {
        Log::Warn("The window has no icon: " + file + " cannot be read");
        return;
    }
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

void WindowBackend::FollowWindow(uint8_t change) {
    switch (change) {
    case SDL_WINDOWEVENT_MOVED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        TrackPlace();
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        showWhole = true; // uncovered: the display may have lost what it showed
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        SetMinimised(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        showWhole = true;
        SetMinimised(false);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        SetFocus(false);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        SetFocus(true);
        break;
    default:
        break;
    }
}

void WindowBackend::Frame(float dt, const std::function<void()>& scripted) {
    lastCounter = SDL_GetPerformanceCounter();
    Input::BeginFrame();
    PollEvents();
    if (scripted) scripted();
    if (Input::GetKeyDown("f11")) ToggleFullscreen();
    if (Paused()) {
        WaitWhilePaused();
        return;
    }
    world.Frame(dt);
    if (graphics) DrawFrame(world, *graphics);
    Present();
}

void WindowBackend::WaitWhilePaused() {
    // The still picture is shown again only when the display lost it.
    if (showWhole && graphics) {
        DrawFrame(world, *graphics);
        Present();
    }
    // Sleeps until the next event, or a while: nothing else can happen now.
    SDL_WaitEventTimeout(nullptr, pausedWaitMs);
    // The frame after the pause starts from now, not from before the wait.
    lastCounter = SDL_GetPerformanceCounter();
}

bool WindowBackend::Screenshot(const std::string& path) {
    if (!graphics) return false;
    DrawFrame(world, *graphics);
    return graphics->SavePng(path);
}
