#include "engine/render/SvgPicture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// The picture painted whole by SDL_image, at exactly w x h.
SDL_Surface* PaintedWhole(const std::string& file, int w, int h) {
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    SDL_Surface* painted = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(painted, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(painted);
    return SvgPicture::ToSize(rgba, w, h);
}

// How two pictures of one size differ: the largest difference of a channel,
// and how many pixels differ by more than a trace.
struct Difference {
    int largest = 0;
    int pixels = 0;
};
Difference Compare(const SDL_Surface* a, const SDL_Surface* b) {
    Difference difference;
    for (int y = 0; y < a->h; ++y) {
        const auto* p = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
        const auto* q = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
        for (int x = 0; x < a->w; ++x) {
            int largest = 0;
            for (int i = 4 * x; i < 4 * x + 4; ++i)
                largest = std::max(largest, std::abs(p[i] - q[i]));
            difference.largest = std::max(difference.largest, largest);
            difference.pixels += largest > 3;
        }
    }
    return difference;
}

TEST(SvgPictureTest, APictureInBandsIsThePicturePaintedWhole) {
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("lettertrain-svg-" + std::to_string(getpid()));
    std::filesystem::create_directories(scratch);
    // A drawing whose view box is not at the origin nor at the picture's
    // scale, and one whose view box has other proportions than its size (it
    // is painted whole).
    const std::string shapes =
        R"(<rect x="100" y="50" width="300" height="300" fill="#6ec3f0"/>)"
        R"(<circle cx="250" cy="200" r="120" fill="#ff6b8b" stroke="#222" stroke-width="9"/>)"
        R"(<path d="M100 330 Q250 180 400 330 Z" fill="#7bd389"/></svg>)";
    std::ofstream(scratch / "moved.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="600" height="600" )"
        << R"(viewBox="100,50 300 300">)" << shapes;
    std::ofstream(scratch / "squeezed.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="900" height="600" )"
        << R"(viewBox="100 50 300 300">)" << shapes;
    struct Case {
        std::string file;
        int width, height;
    };
    const std::string menu = LETTERTRAIN_ASSET_DIR "/art/backgrounds/menu.svg";
    const Case cases[] = {{menu, 1920, 1080},
                          {menu, 1280, 720},
                          {(scratch / "moved.svg").string(), 1200, 1200},
                          {(scratch / "squeezed.svg").string(), 1800, 1200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file + " at " + std::to_string(c.width) + "x" + std::to_string(c.height));
        ASSERT_GT(SvgPicture::BandCount(c.width, c.height), 1);
        SDL_Surface* banded = SvgPicture::Paint(c.file, c.width, c.height);
        SDL_Surface* whole = PaintedWhole(c.file, c.width, c.height);
        ASSERT_NE(banded, nullptr);
        ASSERT_EQ(banded->w, c.width);
        ASSERT_EQ(banded->h, c.height);
        // Only the rounding of an edge's position tells them apart: the
        // shading of a few edge pixels (a flat edge lying on a row's
        // sampling line), by a small part of full scale.
        const Difference difference = Compare(banded, whole);
        EXPECT_LE(difference.largest, 32);
        EXPECT_LT(difference.pixels, c.width * c.height / 2000);
        SDL_FreeSurface(banded);
        SDL_FreeSurface(whole);
    }
    EXPECT_EQ(SvgPicture::Paint((scratch / "missing.svg").string(), 800, 800), nullptr);
    std::filesystem::remove_all(scratch);
}

} // namespace
