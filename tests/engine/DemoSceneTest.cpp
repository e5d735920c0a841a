#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/DemoScene.h"
#include "engine/OffscreenFrame.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace {

// Renders the demo at a screen size, 0.6 s in (the letter B is mid-shatter),
// writes it as a PNG (into $LETTERTRAIN_SHOTS when set) and checks what a
// person would see: the button where its anchors put it, the tinted letter,
// the fragments, the sky.
TEST(DemoScene, DrawsEveryKindOfPictureAtTwoScreenSizes) {
    struct Size {
        int width, height;
    };
    for (Size size : {Size{1280, 720}, Size{1024, 768}}) {
        Time::Reset();
        Camera::main = nullptr;
        OffscreenFrame frame(size.width, size.height);
        World world;
        BuildDemoScene(world);
        for (int i = 0; i < 36; ++i)
            world.Frame(1.0f / 60);
        DrawFrame(world, frame.Draw());

        const char* dir = std::getenv("LETTERTRAIN_SHOTS");
        const std::filesystem::path out =
            std::filesystem::path(dir ? dir : std::filesystem::temp_directory_path().string()) /
            ("demo-" + std::to_string(size.width) + "x" + std::to_string(size.height) + ".png");
        EXPECT_TRUE(frame.Draw().SavePng(out.string()));

        // The button's face: 320x160 canvas units at the canvas's scale.
        const float scale = world.Find("Canvas")->GetComponent<Canvas>()->ScaleFactor();
        const float area = 320 * 160 * scale * scale;
        const int face = frame.Count(Color::Hex(DemoColors::buttonFace), 6);
        EXPECT_GT(face, area * 0.6f) << size.width;
        EXPECT_LT(face, area * 1.05f) << size.width;
        const int right = size.width - static_cast<int>(220 * scale);
        const int bottom = size.height - static_cast<int>(140 * scale);
        EXPECT_TRUE(frame.Is(right, bottom - static_cast<int>(60 * scale),
                             Color::Hex(DemoColors::buttonFace), 6))
            << "the button sits near the bottom right corner";

        EXPECT_GT(frame.Count(Color::Hex(DemoColors::background), 4), size.width * size.height / 3);
        EXPECT_EQ(world.Find("shattering"), nullptr) << "the shattered letter is hidden";
        EXPECT_NE(world.Find("shatter fragments"), nullptr) << "its pieces are in flight";
        EXPECT_GT(frame.Count(Color::Hex(0xe03131), 10), 500) << "the red letter is drawn";
    }
}

} // namespace
