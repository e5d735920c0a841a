#include "engine/render/Graphics.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/OffscreenFrame.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"

namespace {

const Color red(1, 0, 0), green(0, 1, 0), blue(0, 0, 1), black(0, 0, 0);

class GraphicsTest : public DrawingTest {
  protected:
    // Objects are left at their starting place, so all squares overlap at pixel (100, 50) and the
    // colour there tells which was drawn last.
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
    // Blue now ties with green at 0 and comes later, so the order is green, blue, red. Each step
    // below takes away the top square and uncovers the next: red, then blue, then green.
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
    // The red square is still in the world, so an all black frame shows that neither it nor the
    // old blue background was drawn.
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
        // This frame ends with each pass while the picture lives on, so the second pass has to
        // draw the same texture on a new frame.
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
    // A null picture draws plain colour and the white one goes through texturing; both must give
    // the same result.
    for (Texture* picture : {static_cast<Texture*>(nullptr), white.get()}) {
        frame.Draw().Clear(black);
        frame.Draw().DrawQuad(picture, corners, {0, 0}, {1, 1}, {0, 1, 0, 0.5f});
        // Half transparent green over black gives 0.5 green. A pixel blended twice would reach
        // 0.75 and fall in neither count, so the sum below would come up short. The quad covers
        // about 4250 pixels, well above the 3000 asked for.
        const int half = frame.Count({0, 0.5f, 0}, 1), untouched = frame.Count(black, 0);
        EXPECT_GT(half, 3000);
        EXPECT_EQ(half + untouched, frame.Width() * frame.Height());
    }
}

TEST_P(GraphicsTest, SavePngWritesTheFrame) {
    Add(red, 0);
    camera->backgroundColor = blue;
    DrawFrame();
    // A file of this process's own: both drawing paths run this test at once.
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("lettertrain-graphics-test-" + std::to_string(getpid()) + ".png"))
                                 .string();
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
    // Each row is one triangle: one with a corner that is not a number, one a thousandth of a
    // pixel across, and one with corners too far away to compute with. None may leave a pixel.
    const std::vector<Vertex> broken = {
        {{nan, 10}, white, {}},  {{20, 10}, white, {}},    {{20, 30}, white, {}},
        {{5, 5}, white, {}},     {{5.001f, 5}, white, {}}, {{5, 5.001f}, white, {}},
        {{1e30f, 0}, white, {}}, {{0, 1e30f}, white, {}},  {{-1e30f, -1e30f}, white, {}},
    };
    frame.Draw().Clear(black);
    frame.Draw().DrawTriangles(nullptr, broken, {});
    // There are nine vertices, so 99 must be rejected rather than read.
    frame.Draw().DrawTriangles(nullptr, broken, {0, 1, 99}); // an index past the end
    EXPECT_EQ(frame.Count(black, 0), frame.Width() * frame.Height());

    // Far bigger than the frame, and textured: the frame is covered.
    auto picture = Texture::Filled(2, 2, blue);
    // At y = 0 this triangle is still 100000 pixels wide, so the whole 200 by 100 frame lies
    // inside it. With no indices given, the three vertices are taken in order.
    const std::vector<Vertex> huge = {{{-1e5f, -1e5f}, white, {0, 0}},
                                      {{1e5f, -1e5f}, white, {1, 0}},
                                      {{0, 1e5f}, white, {0.5f, 1}}};
    frame.Draw().DrawTriangles(picture.get(), huge, {});
    EXPECT_EQ(frame.Count(blue, 0), frame.Width() * frame.Height());
}

// The same picture drawn by quad, which leaves out its clear border, and as
// the whole quad's two triangles: only where a texel boundary falls right on
// a pixel centre may the two round differently, along the ink's edges.
TEST(GraphicsRasterizer, APicturesClearBorderIsLeftOutAndItLooksTheSame) {
    OffscreenFrame frame(200, 100);
    // 60x40 texels of ink in a picture of 100x90, away from its middle.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 100, 90, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, 0);
    for (int y = 10; y < 50; ++y)
        for (int x = 30; x < 90; ++x) {
            auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = static_cast<Uint8>(x * 4);
            p[1] = static_cast<Uint8>(y * 5);
            p[2] = 200;
            p[3] = (x + y) % 5 ? 255 : 100;
        }
    Texture picture(s, "bordered");
    EXPECT_EQ(picture.InkBounds(), (PixelRect{30, 10, 60, 40}));

    auto turned = [](float degrees, float scale) {
        const float c = std::cos(degrees * Mathf::Deg2Rad) * scale,
                    n = std::sin(degrees * Mathf::Deg2Rad) * scale;
        std::array<Vector2, 4> q; // bottom left, bottom right, top right, top left
        const Vector2 local[4] = {{-50, 45}, {50, 45}, {50, -45}, {-50, -45}};
        for (int i = 0; i < 4; ++i)
            q[i] = {100 + local[i].x * c - local[i].y * n, 50 + local[i].x * n + local[i].y * c};
        return q;
    };
    const struct {
        const char* name;
        std::array<Vector2, 4> corners;
        Vector2 uv0, uv1;
        float scale;
    } cases[] = {
        {"upright", turned(0, 1), {0, 0}, {1, 1}, 1},
        {"smaller", turned(0, 0.55f), {0, 0}, {1, 1}, 0.55f},
        {"larger", turned(0, 1.7f), {0, 0}, {1, 1}, 1.7f},
        {"turned", turned(30, 0.9f), {0, 0}, {1, 1}, 0.9f},
        {"mirrored", turned(0, 1), {1, 0}, {0, 1}, 1},
        {"a region cutting the ink", turned(10, 1.2f), {0.5f, 0.2f}, {1, 0.8f}, 2.4f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Color tint(1, 1, 1, 1);
        frame.Draw().Clear(black);
        frame.Draw().DrawQuad(&picture, c.corners.data(), c.uv0, c.uv1, tint);
        const std::vector<Uint8> trimmed = frame.Pixels();
        // The whole quad as two triangles, border and all.
        const auto& q = c.corners;
        const std::vector<Vertex> whole = {{q[3], tint, c.uv0},
                                           {q[2], tint, {c.uv1.x, c.uv0.y}},
                                           {q[1], tint, c.uv1},
                                           {q[0], tint, {c.uv0.x, c.uv1.y}}};
        frame.Draw().Clear(black);
        frame.Draw().DrawTriangles(&picture, whole, {0, 1, 2, 0, 2, 3});
        const std::vector<Uint8> full = frame.Pixels();
        int differing = 0;
        for (size_t i = 0; i < full.size(); i += 4)
            differing += std::memcmp(&full[i], &trimmed[i], 3) != 0;
        // Half the outline of the ink, 60x40 texels at the case's scale.
        EXPECT_LE(differing, (60 + 40) * c.scale);
        EXPECT_GT(frame.Count(black, 0), 0);
        EXPECT_LT(frame.Count(black, 0), frame.Width() * frame.Height());
    }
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
