#include "engine/render/Graphics.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/OffscreenFrame.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"

namespace {

const Color red(1, 0, 0), green(0, 1, 0), blue(0, 0, 1), black(0, 0, 0);

class GraphicsTest : public DrawingTest {
  protected:
    SpriteRenderer* Add(Color c, int order) {
        auto* r = world.CreateObject("square")->AddComponent<SpriteRenderer>();
        r->sprite = std::make_shared<Sprite>();
        r->sprite->texture = Texture::Filled(50, 50, c);
        r->sortingOrder = order;
        return r;
    }
};

TEST_P(GraphicsTest, RenderersDrawInSortingOrderThenHierarchyOrder) {
    SpriteRenderer* first = Add(red, 1);
    Add(green, 0);
    SpriteRenderer* last = Add(blue, 1);
    DrawFrame();
    EXPECT_TRUE(frame.Is(100, 50, blue)) << "equal orders: the later one on top";
    last->sortingOrder = 0;
    DrawFrame();
    EXPECT_TRUE(frame.Is(100, 50, red)) << "the higher order on top";
    first->SetEnabled(false);
    DrawFrame();
    EXPECT_TRUE(frame.Is(100, 50, blue)) << "a disabled renderer is not drawn";
    last->gameObject->SetActive(false);
    DrawFrame();
    EXPECT_TRUE(frame.Is(100, 50, green)) << "nor one on an inactive object";
}

TEST_P(GraphicsTest, BackgroundIsTheCamerasOrBlackWithoutOne) {
    Add(red, 0);
    camera->backgroundColor = blue;
    DrawFrame();
    EXPECT_TRUE(frame.Is(5, 5, blue));
    EXPECT_TRUE(frame.Is(100, 50, red));
    Camera::main = nullptr;
    DrawFrame();
    EXPECT_EQ(frame.Count(black, 0), frame.Width() * frame.Height()) << "no camera, no world";
}

TEST_P(GraphicsTest, PictureSurvivesTheFramesItWasDrawnOn) {
    // Drawn on one frame, then another after the first is gone, then
    // released: each copy is freed once, by whoever still owns it.
    auto picture = Texture::Filled(8, 8, green);
    const Vector2 corners[4] = {{0, 10}, {10, 10}, {10, 0}, {0, 0}};
    for (int i = 0; i < 2; ++i) {
        OffscreenFrame other(20, 20, GetParam());
        other.Draw().Clear(black);
        other.Draw().DrawQuad(picture.get(), corners, {0, 0}, {1, 1}, {1, 1, 1, 1});
        EXPECT_TRUE(other.Is(5, 5, green));
    }
    frame.Draw().DrawQuad(picture.get(), corners, {0, 0}, {1, 1}, {1, 1, 1, 1});
    picture.reset(); // while this frame lives
    EXPECT_TRUE(frame.Is(5, 5, green));
}

TEST_P(GraphicsTest, FadedQuadIsEvenAcrossItsDiagonal) {
    // A turned, half transparent quad: a pixel blended twice where its two
    // triangles meet, or missed, would show as a seam.
    const Vector2 corners[4] = {{60, 80}, {150, 60}, {140, 15}, {50, 35}};
    const auto white = Texture::Filled(4, 4, {1, 1, 1});
    for (Texture* picture : {static_cast<Texture*>(nullptr), white.get()}) {
        frame.Draw().Clear(black);
        frame.Draw().DrawQuad(picture, corners, {0, 0}, {1, 1}, {0, 1, 0, 0.5f});
        const int half = frame.Count({0, 0.5f, 0}, 1), untouched = frame.Count(black, 0);
        EXPECT_GT(half, 3000);
        EXPECT_EQ(half + untouched, frame.Width() * frame.Height());
    }
}

TEST_P(GraphicsTest, SavePngWritesTheFrame) {
    Add(red, 0);
    camera->backgroundColor = blue;
    DrawFrame();
    const std::string path =
        (std::filesystem::temp_directory_path() / "lettertrain-graphics-test.png").string();
    ASSERT_TRUE(frame.Draw().SavePng(path));
    Texture saved(IMG_Load(path.c_str()));
    std::filesystem::remove(path);
    ASSERT_EQ(saved.Width(), 200);
    EXPECT_EQ(saved.PixelAt(100, 50), Color(1, 0, 0, 1));
    EXPECT_EQ(saved.PixelAt(5, 5), Color(0, 0, 1, 1));
    std::vector<std::string> lines;
    Log::SetSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    EXPECT_FALSE(frame.Draw().SavePng("/nonexistent-dir/shot.png"));
    Log::SetSink({});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("/nonexistent-dir/shot.png"), std::string::npos);
}

INSTANTIATE_DRAWING_TEST(GraphicsTest);

// SDL's own software geometry draws neither of these right; the rasterizer must.
TEST(GraphicsRasterizer, BrokenAndHugeTrianglesAreHarmless) {
    OffscreenFrame frame(200, 100);
    const float nan = std::nanf("");
    const Color white(1, 1, 1);
    const std::vector<Vertex> broken = {
        {{nan, 10}, white, {}},  {{20, 10}, white, {}},    {{20, 30}, white, {}},
        {{5, 5}, white, {}},     {{5.001f, 5}, white, {}}, {{5, 5.001f}, white, {}},
        {{1e30f, 0}, white, {}}, {{0, 1e30f}, white, {}},  {{-1e30f, -1e30f}, white, {}},
    };
    frame.Draw().Clear(black);
    frame.Draw().DrawTriangles(nullptr, broken, {});
    frame.Draw().DrawTriangles(nullptr, broken, {0, 1, 99}); // an index past the end
    EXPECT_EQ(frame.Count(black, 0), frame.Width() * frame.Height());

    // Far bigger than the frame, and textured: the frame is covered.
    auto picture = Texture::Filled(2, 2, blue);
    const std::vector<Vertex> huge = {{{-1e5f, -1e5f}, white, {0, 0}},
                                      {{1e5f, -1e5f}, white, {1, 0}},
                                      {{0, 1e5f}, white, {0.5f, 1}}};
    frame.Draw().DrawTriangles(picture.get(), huge, {});
    EXPECT_EQ(frame.Count(blue, 0), frame.Width() * frame.Height());
}

// Window surfaces keep their bytes in other orders, some without alpha.
TEST(GraphicsRasterizer, DrawsIntoWindowPixelFormats) {
    for (Uint32 format :
         {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_BGRA8888}) {
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, format);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
        {
            Graphics graphics(renderer, surface);
            auto picture = Texture::Filled(2, 2, {0, 0, 1});
            graphics.Clear({1, 0, 0});
            const Vector2 left[4] = {{0, 20}, {20, 20}, {20, 0}, {0, 0}};
            graphics.DrawQuad(nullptr, left, {0, 0}, {1, 1}, {0, 1, 0, 0.5f});
            const Vector2 right[4] = {{20, 20}, {40, 20}, {40, 0}, {20, 0}};
            graphics.DrawQuad(picture.get(), right, {0, 0}, {1, 1}, {1, 1, 1, 1});
        }
        auto at = [&](int x, int y) {
            Uint32 pixel;
            std::memcpy(&pixel, static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * 4,
                        4);
            Uint8 r, g, b;
            SDL_GetRGB(pixel, surface->format, &r, &g, &b);
            return std::array<int, 3>{r, g, b};
        };
        EXPECT_EQ(at(10, 10), (std::array<int, 3>{127, 128, 0}));
        EXPECT_EQ(at(30, 10), (std::array<int, 3>{0, 0, 255}));
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
}

} // namespace
