/*
 * Checks how pictures are loaded, cached and replaced by a placeholder. The fixture points the
 * asset root at a scratch folder, empties the picture cache and collects log lines, so a test sees
 * only its own pictures and messages. Sharing is tested by comparing pointers: two requests for
 * one picture must return the same texture. Pixel reads then show that the right picture came out
 * at the right size.
 */
#include "engine/render/Assets.h"
#include "engine/core/AssetFolder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Font.h"

namespace {

const std::string card = LETTERTRAIN_TEST_DIR "/engine/fixtures/card.svg";

// A scratch asset folder holding a 4x2 green PNG and a broken one.
class AssetsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directories(root);
        AssetFolder::SetRoot(root.string());
        // Tests in one process share the same root path, so a green.png cached by an earlier test
        // would otherwise be returned here.
        Assets::Clear();
        auto green = Texture::Filled(4, 2, {0, 1, 0, 1});
        IMG_SavePNG(green->Surface(), (root / "green.png").c_str());
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // test loads it.
        std::ofstream(root / "broken.png") << "not a picture";
        // Captures this, so TearDown has to replace the sink before the fixture goes away.
        Log::SetSink([this](LogLevel, std::string_view line) { logged.emplace_back(line); });
    }
    void TearDown() override {
        Log::SetSink({});
        Assets::Clear();
        AssetFolder::SetRoot(LETTERTRAIN_ASSET_DIR);
        std::filesystem::remove_all(root);
    }

    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("lettertrain-assets-" + std::to_string(getpid()));
    std::vector<std::string> logged;
};

TEST_F(AssetsTest, PathsResolveAgainstTheRoot) {
    EXPECT_EQ(AssetFolder::Path("art/x.svg"), (root / "art/x.svg").string());
    EXPECT_EQ(AssetFolder::Path("/elsewhere/y.png"), "/elsewhere/y.png");
}

TEST_F(AssetsTest, EachPictureIsLoadedOnceAndShared) {
    auto first = Assets::LoadTexture("green.png");
    EXPECT_EQ(Assets::LoadTexture("green.png"), first);
    EXPECT_EQ(Assets::LoadTexture("green.png", 3), first) << "a PNG has one size";
    ASSERT_EQ(first->Width(), 4);
    EXPECT_EQ(first->PixelAt(3, 1), Color(0, 1, 0, 1));

    auto sprite = Assets::LoadSprite("green.png", 50, {0, 1});
    EXPECT_EQ(sprite->texture, first);
    // 50 pixels make a unit: 4 / 50 = 0.08 and 2 / 50 = 0.04.
    EXPECT_EQ(sprite->SizeInUnits(), Vector2(0.08f, 0.04f));
    EXPECT_EQ(sprite->pivot, Vector2(0, 1));

    Assets::Clear();
    // first still holds the old texture, so a newly loaded one can't land at the same address and
    // look equal.
    EXPECT_NE(Assets::LoadTexture("green.png"), first);
    EXPECT_TRUE(logged.empty());
}

TEST_F(AssetsTest, SvgIsDrawnAtTheAskedScale) {
    auto natural = Assets::LoadTexture(card);
    auto doubled = Assets::LoadTexture(card, 2);
    EXPECT_EQ(Assets::LoadTexture(card, 2), doubled);
    ASSERT_EQ(natural->Width(), 60);
    ASSERT_EQ(natural->Height(), 84);
    EXPECT_EQ(doubled->Width(), 120);
    EXPECT_EQ(doubled->Height(), 168);
    // The red circle in the middle has a radius of 12 pixels, then 24.
    auto isCircle = [](Color c) { return std::abs(c.r - 0xe5 / 255.0f) < 0.02f && c.b < 0.3f; };
    EXPECT_TRUE(isCircle(natural->PixelAt(30, 42)));
    EXPECT_EQ(natural->PixelAt(30 + 16, 42), Color(1, 1, 1, 1));
    // x = 80 is 20 pixels from the centre, inside the doubled radius of 24 but outside the natural
    // 12, so a circle that wasn't scaled fails here.
    EXPECT_TRUE(isCircle(doubled->PixelAt(60 + 16 * 2 - 12, 84)));
    EXPECT_EQ(doubled->PixelAt(60 + 16 * 2, 84), Color(1, 1, 1, 1));
    EXPECT_EQ(natural->PixelAt(0, 0).a, 0) << "rounded corner";
    EXPECT_EQ(doubled->PixelAt(2, 2).a, 0) << "rounded corner";
}

TEST_F(AssetsTest, SvgKeepsItsPictureAtEveryScale) {
    // The painter rounds some scaled sizes up or down by a pixel (1.05, 1.09
    // and 1.3 do it for this card); the picture must still be there.
    for (int percent = 30; percent <= 300; ++percent) {
        SCOPED_TRACE(percent);
        const float scale = percent / 100.0f;
        auto picture = Assets::LoadTexture(card, scale);
        // At 1.09 the card is 65.4 by 91.56, which must give 65 by 92.
        ASSERT_EQ(picture->Width(), std::lround(60 * scale));
        ASSERT_EQ(picture->Height(), std::lround(84 * scale));
        const Color middle = picture->PixelAt(picture->Width() / 2, picture->Height() / 2);
        EXPECT_NEAR(middle.r, 0xe5 / 255.0f, 0.02f) << "the red circle";
        EXPECT_EQ(middle.a, 1);
    }
    EXPECT_TRUE(logged.empty());
}

TEST_F(AssetsTest, MissingOrBrokenPictureIsAMagentaSquareAndOneLogLine) {
    for (const std::string name : {"missing.png", "broken.png", "missing.svg"}) {
        SCOPED_TRACE(name);
        logged.clear();
        auto placeholder = Assets::LoadTexture(name);
        ASSERT_NE(placeholder, nullptr);
        EXPECT_EQ(Assets::LoadTexture(name), placeholder);
        EXPECT_GT(placeholder->Width(), 0);
        EXPECT_EQ(placeholder->PixelAt(0, 0), Color(1, 0, 1, 1));
        // Two loads came before this, so a single line means the placeholder is cached like a
        // picture that loaded.
        ASSERT_EQ(logged.size(), 1u) << "once, however often it is asked for";
        EXPECT_NE(logged[0].find((root / name).string()), std::string::npos) << logged[0];
    }
}

// Rows and columns of a picture that hold ink.
struct Ink {
    int left, top, right, bottom;
};
Ink InkOf(const Texture& t) {
    // Starts inside out, so the first inked pixel sets all four edges. Without ink, right stays at
    // -1, below left, which the caller can test for. The edges are inclusive: one pixel at (2, 3)
    // gives 2, 3, 2, 3.
    Ink ink{t.Width(), t.Height(), -1, -1};
    for (int y = 0; y < t.Height(); ++y)
        for (int x = 0; x < t.Width(); ++x)
            if (t.PixelAt(x, y).a > 0) {
                ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x),
                       std::max(ink.bottom, y)};
            }
    return ink;
}

TEST_F(AssetsTest, LetterPictureIsTheLettersInkWithASmallMargin) {
    const int size = 96;
    const Vector2 line = Font::Get(size)->Measure("A");
    int capitalHeight = 0;
    // The capital has to come first, since its height is what the small letter is compared with.
    for (const char* letter : {"A", "a"}) {
        SCOPED_TRACE(letter);
        auto picture = Assets::LetterPicture(letter, size);
        EXPECT_EQ(Assets::LetterPicture(letter, size), picture);
        const Ink ink = InkOf(*picture);
        ASSERT_GE(ink.right, ink.left) << "no ink";
        // The same clear margin on every side, a few pixels.
        const int margin = ink.left;
        EXPECT_GE(margin, 1);
        EXPECT_LE(margin, size / 10);
        EXPECT_EQ(ink.top, margin);
        // right is the last inked column, so with width 40 and right 36 there are 3 clear columns
        // left.
        EXPECT_EQ(picture->Width() - 1 - ink.right, margin);
        EXPECT_EQ(picture->Height() - 1 - ink.bottom, margin);
        EXPECT_LT(picture->Height(), line.y * 0.8f) << "tighter than a line of text";
        int notWhite = 0;
        for (int y = 0; y < picture->Height(); ++y)
            for (int x = 0; x < picture->Width(); ++x) {
                const Color c = picture->PixelAt(x, y);
                // Clear pixels don't count, whatever their colour. A sum of 3 needs red, green and
                // blue all at 1.
                notWhite += c.a > 0 && c.r + c.g + c.b != 3.0f;
            }
        EXPECT_EQ(notWhite, 0) << "white ink, to be tinted";
        if (letter[0] == 'A')
            capitalHeight = picture->Height();
        else
            EXPECT_LT(picture->Height(), capitalHeight * 0.9f) << "small a is shorter";
    }
    // The code point and the string name one cached picture, while another size gets its own.
    EXPECT_EQ(Assets::LetterPicture(U'a', size), Assets::LetterPicture("a", size));
    EXPECT_NE(Assets::LetterPicture("a", 40), Assets::LetterPicture("a", size));
    EXPECT_TRUE(logged.empty());
}

} // namespace
