/*
 * Checks how text is measured and drawn by comparing rendered pictures with measurements and with
 * one another, not with stored images. Fonts come from one shared lookup by size and weight, are
 * asked for a measured size, and then render a texture whose pixels are counted. Weight is judged
 * by summed alpha, and alignment by where the ink of the first line begins.
 */
#include "engine/render/Font.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Left and right ink columns of rows top..bottom-1 of a picture.
std::pair<int, int> InkColumns(const Texture& t, int top, int bottom) {
    // Both start out of range, so rows without ink give left = width and right = -1.
    int left = t.Width(), right = -1;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < t.Width(); ++x)
            if (t.PixelAt(x, y).a > 0) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return {left, right};
}

TEST(FontTest, FontsAreSharedPerSizeAndWeight) {
    EXPECT_EQ(Font::Get(30), Font::Get(30));
    EXPECT_NE(Font::Get(30), Font::Get(31));
    EXPECT_NE(Font::Get(30, true), Font::Get(30));
    EXPECT_EQ(Font::Get(30)->PixelSize(), 30);
}

TEST(FontTest, RenderIsWhiteTextOfTheMeasuredSize) {
    auto font = Font::Get(40);
    const Vector2 size = font->Measure("Hello");
    EXPECT_GT(size.x, 40);
    EXPECT_GT(size.y, 30);
    EXPECT_GT(font->Measure("Hello there").x, size.x);
    // Twice the pixel size should give about twice the width; 1.8 leaves room for rounding of
    // glyph widths.
    EXPECT_GT(Font::Get(80)->Measure("Hello").x, size.x * 1.8f);

    auto text = font->Render("Hello");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Width(), static_cast<int>(size.x));
    EXPECT_EQ(text->Height(), static_cast<int>(size.y));
    int ink = 0, notWhite = 0;
    for (int y = 0; y < text->Height(); ++y)
        for (int x = 0; x < text->Width(); ++x) {
            const Color c = text->PixelAt(x, y);
            ink += c.a == 1;
            // Clear pixels are left out, since their colour cannot be seen.
            notWhite += c.a > 0 && c.r + c.g + c.b != 3.0f;
        }
    EXPECT_GT(ink, 100);
    EXPECT_EQ(notWhite, 0);
    EXPECT_EQ(font->Render(""), nullptr);
}

TEST(FontTest, BoldHasHeavierInk) {
    auto weight = [](const Texture& t) {
        float sum = 0;
        for (int y = 0; y < t.Height(); ++y)
            for (int x = 0; x < t.Width(); ++x)
                sum += t.PixelAt(x, y).a;
        return sum;
    };
    EXPECT_GT(weight(*Font::Get(40, true)->Render("llll")),
              weight(*Font::Get(40)->Render("llll")) * 1.2f);
}

TEST(FontTest, LongTextWrapsAndShortLinesFollowTheAlignment) {
    auto font = Font::Get(30);
    const std::string text = "A short line\nthen a much longer line of words";
    auto left = font->Render(text, 0, TextAlign::Left);
    ASSERT_NE(left, nullptr);
    const int lineHeight = static_cast<int>(font->Measure("A").y);
    EXPECT_GE(left->Height(), 2 * lineHeight - 2);

    // The text already holds one line break, so a third line can only come from wrapping at 150
    // pixels.
    auto wrapped = font->Render(text, 150);
    EXPECT_LE(wrapped->Width(), 150);
    EXPECT_GE(wrapped->Height(), 3 * lineHeight - 3);

    // The first, shorter line starts further right as the alignment moves right.
    const int first = InkColumns(*left, 0, lineHeight).first;
    // Only the top lineHeight rows are scanned, which keeps the longer second line out of the
    // result.
    const int centred = InkColumns(*font->Render(text, 0, TextAlign::Center), 0, lineHeight).first;
    const int right = InkColumns(*font->Render(text, 0, TextAlign::Right), 0, lineHeight).first;
    EXPECT_LT(first, 5);
    EXPECT_GT(centred, first + 20);
    EXPECT_GT(right, centred + 20);
}

} // namespace
