#pragma once
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"

// How a software frame is drawn: by Graphics' own rasterizer, or through the
// SDL renderer as a hardware renderer would be.
enum class DrawPath { Rasterizer, SdlRenderer };

// A software-rendered frame in memory for drawing tests: the screen takes its
// size while it lives, and pixels are read back from the top left.
class OffscreenFrame {
  public:
    OffscreenFrame(int width, int height, DrawPath path = DrawPath::Rasterizer)
        : savedWidth(Screen::width), savedHeight(Screen::height),
          surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)),
          renderer(SDL_CreateSoftwareRenderer(surface)),
          graphics(path == DrawPath::Rasterizer ? std::make_unique<Graphics>(renderer, surface)
                                                : std::make_unique<Graphics>(renderer)) {
        Screen::width = width;
        Screen::height = height;
    }
    ~OffscreenFrame() {
        graphics.reset(); // before its renderer
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
        Screen::width = savedWidth;
        Screen::height = savedHeight;
    }
    OffscreenFrame(const OffscreenFrame&) = delete;
    OffscreenFrame& operator=(const OffscreenFrame&) = delete;

    Graphics& Draw() { return *graphics; }
    int Width() const { return surface->w; }
    int Height() const { return surface->h; }
    // Bytes 0..255 of one pixel: r, g, b, a.
    const Uint8* Pixel(int x, int y) const {
        SDL_RenderFlush(renderer);
        return static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
    }
    bool Is(int x, int y, Color expected, int tolerance = 2) const {
        const Uint8* p = Pixel(x, y);
        return std::abs(p[0] - ToByte(expected.r)) <= tolerance &&
               std::abs(p[1] - ToByte(expected.g)) <= tolerance &&
               std::abs(p[2] - ToByte(expected.b)) <= tolerance;
    }
    // Every byte of the frame, rows from the top.
    std::vector<Uint8> Pixels() const {
        SDL_RenderFlush(renderer);
        const auto* bytes = static_cast<const Uint8*>(surface->pixels);
        return {bytes, bytes + surface->pitch * surface->h};
    }
    // How many pixels of the frame are within `tolerance` of a colour.
    int Count(Color expected, int tolerance = 2) const {
        int n = 0;
        for (int y = 0; y < Height(); ++y)
            for (int x = 0; x < Width(); ++x)
                n += Is(x, y, expected, tolerance);
        return n;
    }

  private:
    int savedWidth, savedHeight;
    SDL_Surface* surface;
    SDL_Renderer* renderer;
    std::unique_ptr<Graphics> graphics;
};

// A world seen by a main camera on a 200x100 frame with a black background,
// drawn each way. The camera shows two world units from bottom to top, so
// world (x, y) is pixel (100 + 50x, 50 - 50y) from the top left.
class DrawingTest : public ::testing::TestWithParam<DrawPath> {
  protected:
    DrawingTest() {
        Camera::main = nullptr;
        GameObject* eye = world.CreateObject("camera");
        eye->transform.localPosition = {0, 0, -10};
        camera = eye->AddComponent<Camera>();
        camera->orthographicSize = 1;
        camera->backgroundColor = Color(0, 0, 0);
    }
    void DrawFrame() { ::DrawFrame(world, frame.Draw()); }

    OffscreenFrame frame{200, 100, GetParam()}; // outlives the world's pictures
    World world;
    Camera* camera = nullptr;
};

inline std::string DrawPathName(const ::testing::TestParamInfo<DrawPath>& info) {
    return info.param == DrawPath::Rasterizer ? "Rasterizer" : "SdlRenderer";
}

#define INSTANTIATE_DRAWING_TEST(Suite)                                                            \
    INSTANTIATE_TEST_SUITE_P(EachPath, Suite,                                                      \
                             ::testing::Values(DrawPath::Rasterizer, DrawPath::SdlRenderer),       \
                             DrawPathName)
