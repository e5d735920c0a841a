/*
 * Checks the colour grade by comparing drawn frames and pixel buffers with plain or separately
 * graded ones. The grade acts on a frame when its component is enabled on the main camera's
 * object, so the frame tests draw plain first, then add the component and draw again. Grade works
 * on a finished byte buffer and serves as the reference for drawing in the grade. Textures are
 * graded in place, so switching the grade off must bring back their plain pixels exactly.
 */
#include "engine/render/ColorGrading.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "engine/DemoScene.h"
#include "engine/OffscreenFrame.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/TopLeftElement.h"

namespace {

// Mean red, green and blue, and mean saturation (max - min), 0..255.
struct Look {
    double r = 0, g = 0, b = 0, saturation = 0;
};
Look LookOf(const std::vector<Uint8>& rgba) {
    Look look;
    // Four bytes a pixel; rgba must not be empty, since n is the divisor below.
    const size_t n = rgba.size() / 4;
    for (size_t i = 0; i < rgba.size(); i += 4) {
        const Uint8 r = rgba[i], g = rgba[i + 1], b = rgba[i + 2];
        look.r += r;
        look.g += g;
        look.b += b;
        // Taken per pixel, so different hues can't cancel out: the blue card 0x2a6fd6 adds 214 -
        // 42 = 172.
        look.saturation += std::max({r, g, b}) - std::min({r, g, b});
    }
    look.r /= n;
    look.g /= n;
    look.b /= n;
    look.saturation /= n;
    return look;
}

class ColorGradingTest : public DrawingTest {
  protected:
    void SetUp() override {
        // A grey backdrop and the game's card colours.
        camera->backgroundColor = Color(0.55f, 0.55f, 0.55f);
        const unsigned colours[] = {0xe5533d, 0x2a6fd6, 0xf4c542, 0x4caf50};
        for (int i = 0; i < 4; ++i) {
            auto* r = world.CreateObject("card")->AddComponent<SpriteRenderer>();
            r->sprite = std::make_shared<Sprite>();
            r->sprite->texture = Texture::Filled(40, 40, Color::Hex(colours[i]));
            r->transform().localPosition = {i - 1.5f, 0, 0};
        }
    }
    std::vector<Uint8> Drawn() {
        DrawFrame();
        return frame.Pixels();
    }
};

TEST_P(ColorGradingTest, EnabledGradeIsWarmerAndMoreSaturatedDisabledIsThePlainFrame) {
    const std::vector<Uint8> plain = Drawn();
    auto* grading = camera->gameObject->AddComponent<ColorGrading>();
    const std::vector<Uint8> graded = Drawn();
    const Look before = LookOf(plain), after = LookOf(graded);
    EXPECT_GT(after.r - after.b, before.r - before.b + 8);
    EXPECT_GT(after.g - after.b, before.g - before.b + 4);
    EXPECT_GT(after.saturation, before.saturation * 1.5);
    EXPECT_NEAR(after.g, before.g, 8) << "gentle";

    grading->SetEnabled(false);
    // Exact equality, unlike the thresholds above: a rounding error left in the pictures after
    // grading would show here.
    EXPECT_EQ(Drawn(), plain);
    grading->SetEnabled(true);
    EXPECT_EQ(Drawn(), graded);
}

TEST_P(ColorGradingTest, GradeOnlyAppliesFromTheMainCamerasObject) {
    const std::vector<Uint8> plain = Drawn();
    world.CreateObject("elsewhere")->AddComponent<ColorGrading>();
    EXPECT_EQ(Drawn(), plain);
}

TEST_P(ColorGradingTest, InterfaceIsDrawnOverTheWorldAndGradedWithIt) {
    // An interface panel over the left half of the frame, where a card lies.
    GameObject* canvas = world.CreateObject("canvas");
    canvas->AddComponent<Canvas>()->referenceResolution = {200, 100};
    const Color panel = Color::Hex(0x8a6f3c);
    TopLeftElement(world, canvas, "panel", {50, 50}, {100, 100})->AddComponent<Image>()->color =
        panel;
    Drawn();
    EXPECT_TRUE(frame.Is(25, 50, panel)) << "the interface covers the card";

    auto* grading = camera->gameObject->AddComponent<ColorGrading>();
    std::uint8_t expected[4] = {ToByte(panel.r), ToByte(panel.g), ToByte(panel.b), 255};
    // Grades the panel's colour as a 1x1 picture with a 4-byte row. The expected value comes from
    // Grade itself, so this checks that the panel is graded along with the world, not which
    // colours the grade gives.
    grading->Grade(expected, 1, 1, 4);
    Drawn();
    EXPECT_TRUE(
        frame.Is(25, 50, Color(expected[0] / 255.0f, expected[1] / 255.0f, expected[2] / 255.0f)))
        << "the grade goes over the interface";
}

TEST(ColorGrading, NeutralSettingsKeepEveryValueAndGreysStayGrey) {
    std::vector<std::uint8_t> pixels;
    // Red and green each run through every byte value, in opposite directions; v = 200 gives (200,
    // 55, 100, 200). Alpha varies too, so changing it would fail as well.
    for (int v = 0; v < 256; ++v)
        pixels.insert(pixels.end(), {std::uint8_t(v), std::uint8_t(255 - v), std::uint8_t(v / 2),
                                     std::uint8_t(v)});
    std::vector<std::uint8_t> graded = pixels;
    ColorGrading neutral;
    neutral.warmth = 0;
    neutral.saturation = 1;
    neutral.Grade(graded.data(), 256, 1, 256 * 4);
    EXPECT_EQ(graded, pixels);

    // Saturation alone leaves greys where they are.
    std::vector<std::uint8_t> greys;
    for (int v = 0; v < 256; v += 15)
        greys.insert(greys.end(), {std::uint8_t(v), std::uint8_t(v), std::uint8_t(v), 255});
    graded = greys;
    neutral.saturation = 1.5f;
    // The 18 greys from 0 to 255 form one row of 18 pixels, 72 bytes long. Warmth is still 0 from
    // above, so saturation is the only setting at work.
    neutral.Grade(graded.data(), static_cast<int>(greys.size() / 4), 1,
                  static_cast<int>(greys.size()));
    for (size_t i = 0; i < greys.size(); ++i)
        EXPECT_NEAR(graded[i], greys[i], 1) << i;
}

// A picture drawn in a grade is graded in place, so it is kept once; its
// plain pixels come back for whoever reads them (copies, effects): painted
// again when it can paint itself, else from a copy kept for that.
TEST(ColorGrading, APictureIsGradedInPlaceAndItsPlainPixelsComeBackWhenRead) {
    const ColorGrade look = ColorGrading().Look();
    const Color own = Color::Hex(0x2a6fd6);
    const auto paintOwn = [own] {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr,
                     SDL_MapRGBA(s->format, ToByte(own.r), ToByte(own.g), ToByte(own.b), 255));
        return s;
    };
    // Counts repaintings only: the first surface is passed in directly and doesn't go through the
    // counting painter.
    int paintings = 0;
    Texture painted(
        paintOwn(),
        [&] {
            ++paintings;
            return paintOwn();
        },
        "painted");
    const auto filled = Texture::Filled(4, 4, own);
    const Color graded = look.Apply(own);
    for (Texture* picture : {&painted, filled.get()}) {
        SCOPED_TRACE(picture->Name());
        // Fetched while still plain; the later calls must hand back this same surface, so p below
        // can watch its bytes change.
        SDL_Surface* pixels = picture->Surface();
        ASSERT_EQ(picture->SurfaceIn(look), pixels) << "graded in place";
        EXPECT_EQ(picture->SurfaceIn(look), pixels);
        const auto* p = static_cast<const Uint8*>(pixels->pixels);
        EXPECT_EQ(p[0], ToByte(graded.r));
        EXPECT_EQ(p[2], ToByte(graded.b));
        EXPECT_EQ(picture->PixelAt(1, 1),
                  Color(ToByte(own.r) / 255.0f, ToByte(own.g) / 255.0f, ToByte(own.b) / 255.0f, 1))
            << "read plain";
        // A default ColorGrade stands for no grade. Going back to it adds no second painting, as
        // the count below checks.
        EXPECT_EQ(picture->SurfaceIn(ColorGrade{}), pixels);
        EXPECT_EQ(p[2], ToByte(own.b)) << "drawn plain again";
    }
    EXPECT_EQ(paintings, 1) << "painted again once, for the plain read";
}

INSTANTIATE_DRAWING_TEST(ColorGradingTest);

// Mean difference of red, green and blue between two frames, 0..255.
std::array<double, 3> MeanDifference(const std::vector<Uint8>& a, const std::vector<Uint8>& b) {
    std::array<double, 3> sum{};
    // Both frames must have the same size, as b is read at a's indices. The bytes are widened to
    // int before subtracting, so 10 - 20 is -10 and not a wrapped value. Alpha is left out.
    for (size_t i = 0; i < a.size(); i += 4)
        for (int ch = 0; ch < 3; ++ch)
            sum[ch] += std::abs(a[i + ch] - b[i + ch]);
    for (double& s : sum)
        s /= static_cast<double>(a.size() / 4);
    return sum;
}

// Drawing in the grade looks like grading the finished frame pixel by pixel:
// the demo's pictures, tints, fades, lines, particles and interface drawn
// plain and then graded as a whole are the reference.
class ColorGradingDemoTest : public ::testing::TestWithParam<DrawPath> {};

TEST_P(ColorGradingDemoTest, DrawnInTheGradeMatchesTheGradedFinishedFrame) {
    // Time and Camera::main are shared by the whole process, so whatever an earlier test left
    // there is dropped before the scene is built.
    Time::Reset();
    Camera::main = nullptr;
    OffscreenFrame frame(1280, 720, GetParam());
    World world;
    BuildDemoScene(world);
    // 36 steps of 1/60 s put the scene 0.6 s in. The world isn't stepped after this, so the later
    // draws show the same moment and differ by the grade alone.
    for (int i = 0; i < 36; ++i)
        world.Frame(1.0f / 60);
    DrawFrame(world, frame.Draw());
    const std::vector<Uint8> plain = frame.Pixels();
    std::vector<Uint8> reference = plain;
    auto* grading = Camera::main->gameObject->AddComponent<ColorGrading>();
    grading->Grade(reference.data(), frame.Width(), frame.Height(), frame.Width() * 4);

    DrawFrame(world, frame.Draw());
    const std::vector<Uint8> graded = frame.Pixels();
    const std::array<double, 3> change = MeanDifference(plain, reference),
                                error = MeanDifference(graded, reference);
    // Without a visible change, a small error below would prove nothing.
    EXPECT_GT(std::max({change[0], change[1], change[2]}), 6) << "the grade shows";
    // Not exact: colours graded before blending don't round as a blended and then graded pixel
    // does, so a mean difference of 2 in 255 is allowed.
    for (int ch = 0; ch < 3; ++ch)
        EXPECT_LE(error[ch], 2.0) << "channel " << ch;

    grading->SetEnabled(false);
    DrawFrame(world, frame.Draw());
    EXPECT_EQ(frame.Pixels(), plain) << "the pictures' plain pixels are drawn again";
}

INSTANTIATE_TEST_SUITE_P(EachPath, ColorGradingDemoTest,
                         ::testing::Values(DrawPath::Rasterizer, DrawPath::SdlRenderer),
                         DrawPathName);

} // namespace
