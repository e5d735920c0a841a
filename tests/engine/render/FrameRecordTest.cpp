#include "engine/render/FrameRecord.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/OffscreenFrame.h"
#include "engine/render/ChangedRegion.h"
#include "engine/render/ColorGrading.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// A 48x48 picture whose every texel differs, with a clear border, so that a
// texel taken from the wrong place or a pixel left from an earlier frame shows.
std::shared_ptr<Sprite> Pattern(int seed) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 48, 48, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
            const bool border = x < 4 || y < 4 || x >= 44 || y >= 44;
            p[0] = static_cast<Uint8>(x * 5 + seed);
            p[1] = static_cast<Uint8>(y * 5);
            p[2] = static_cast<Uint8>((x * y + seed) & 255);
            p[3] = border ? 0 : (x + y) % 7 == 0 ? 128 : 255;
        }
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = std::make_shared<Texture>(s, "pattern");
    sprite->pixelsPerUnit = 40;
    return sprite;
}

class KeptFrameTest : public DrawingTest {
  protected:
    SpriteRenderer* Add(std::shared_ptr<Sprite> sprite, Vector3 position, int order) {
        GameObject* o = world.CreateObject("sprite");
        o->transform.localPosition = position;
        auto* r = o->AddComponent<SpriteRenderer>();
        r->sprite = std::move(sprite);
        r->sortingOrder = order;
        return r;
    }
    // The frame as drawn from scratch, to compare the kept one with.
    std::vector<Uint8> Fresh() {
        OffscreenFrame fresh(frame.Width(), frame.Height());
        ::DrawFrame(world, fresh.Draw());
        return fresh.Pixels();
    }
};

TEST_P(KeptFrameTest, EveryKindOfChangeEndsAsAFullRedrawWould) {
    SpriteRenderer* a = Add(Pattern(0), {-0.5f, 0.1f, 0}, 1);
    SpriteRenderer* b = Add(Pattern(90), {0.1f, -0.2f, 0}, 2);
    SpriteRenderer* c = Add(Pattern(170), {1.2f, 0.3f, 0}, 3);
    SpriteRenderer* twin = Add(b->sprite, b->transform().localPosition, 2);
    auto* line = world.CreateObject("line")->AddComponent<LineRenderer>();
    line->points = {{-1.8f, -0.8f, 0}, {0, 0.6f, 0}, {1.8f, -0.7f, 0}};
    line->sortingOrder = 4;
    const auto swapped = Pattern(40);

    const std::vector<std::pair<std::string, std::function<void()>>> steps = {
        {"first frame", [] {}},
        {"nothing changes", [] {}},
        {"b and its twin fade", [&] { b->color.a = twin->color.a = 0.6f; }},
        {"the twin, drawn just as b, is hidden", [&] { twin->SetEnabled(false); }},
        {"a moves by a fraction of a pixel", [&] { a->transform().localPosition.x += 0.013f; }},
        {"b moves across a", [&] { b->transform().localPosition.x -= 0.45f; }},
        {"c turns",
         [&] {
             c->transform().localEulerAngles = {0, 0, 33};
         }},
        {"a and b change places in drawing order",
         [&] { std::swap(a->sortingOrder, b->sortingOrder); }},
        {"b fades", [&] { b->color.a = 0.4f; }},
        {"c is hidden", [&] { c->SetEnabled(false); }},
        {"c shows again", [&] { c->SetEnabled(true); }},
        {"a shows another picture of its size", [&] { a->sprite = swapped; }},
        {"the line bends", [&] { line->points[1].y = -0.2f; }},
        {"the background changes", [&] { camera->backgroundColor = Color(0.2f, 0.3f, 0.4f); }},
        {"a grade comes on", [&] { camera->gameObject->AddComponent<ColorGrading>(); }},
        {"something is drawn outside a frame",
         [&] {
             const Vector2 corners[4] = {{0, 90}, {200, 90}, {200, 0}, {0, 0}};
             frame.Draw().DrawQuad(nullptr, corners, {0, 0}, {1, 1}, {1, 1, 1, 1});
         }},
    };
    // Over everything a small picture moves in every frame, so that the still
    // calls under it are kept drawn apart a few frames after each change.
    SpriteRenderer* moving = Add(Pattern(210), {-1, -0.5f, 0}, 9);
    for (const auto& [name, change] : steps) {
        SCOPED_TRACE(name);
        change();
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE("frame " + std::to_string(i));
            DrawFrame();
            EXPECT_EQ(frame.Pixels(), Fresh());
            moving->transform().localPosition.x += 0.031f;
        }
    }
}

TEST_P(KeptFrameTest, StillPicturesUnderAMovingOneAreNotDrawnAgain) {
    SpriteRenderer* still = Add(Pattern(0), {0, 0, 0}, 1);
    SpriteRenderer* moving = Add(Pattern(90), {-1, 0, 0}, 2);
    auto step = [&] {
        moving->transform().localPosition.x += 0.05f;
        DrawFrame();
    };
    for (int i = 0; i < 6; ++i)
        step();
    const std::vector<Uint8> before = frame.Pixels();
    // The still picture's texels change behind the frame's back: a frame that
    // draws it again shows them, one that starts from the kept calls does not.
    const Color orange(0.8f, 0.5f, 0.2f); // a colour the grade below changes
    SDL_Surface* texels = still->sprite->texture->Surface();
    SDL_FillRect(
        texels, nullptr,
        SDL_MapRGBA(texels->format, ToByte(orange.r), ToByte(orange.g), ToByte(orange.b), 255));
    const int orangeBefore = frame.Count(orange);
    step();
    EXPECT_EQ(frame.Count(orange), orangeBefore);
    EXPECT_NE(frame.Pixels(), before) << "the moving picture is drawn";
    // A change to the still picture's place draws it, and the new texels, again.
    still->transform().localPosition.y += 0.1f;
    step();
    EXPECT_GT(frame.Count(orange), orangeBefore + 1000);
    // A new look draws the kept calls again in it, though none of them moved.
    for (int i = 0; i < 6; ++i)
        step();
    camera->gameObject->AddComponent<ColorGrading>();
    step();
    EXPECT_EQ(frame.Pixels(), Fresh());
}

TEST_P(KeptFrameTest, OnlyThePlacesThatChangedAreRedrawnAndShown) {
    OffscreenFrame big(640, 320);
    camera->orthographicSize = 4; // 40 pixels a unit, as the pictures
    SpriteRenderer* a = Add(Pattern(0), {-2, 0, 0}, 1);
    Add(Pattern(90), {2, 0, 0}, 2);
    auto drawn = [&] {
        ::DrawFrame(world, big.Draw());
        int area = 0;
        for (const PixelRect& r : big.Draw().TakeChanges())
            area += r.w * r.h;
        return area;
    };
    EXPECT_EQ(drawn(), 640 * 320) << "the first frame is all new";
    EXPECT_EQ(drawn(), 0) << "a still frame changes nothing";
    a->transform().localPosition.x += 0.5f;
    const int moved = drawn();
    // Its old and new place (48 pixels moved by 20), rounded out to whole tiles.
    constexpr int t = ChangedRegion::tile;
    EXPECT_GE(moved, 68 * 48);
    EXPECT_LE(moved, (70 + 2 * t) * (50 + 2 * t));
    EXPECT_EQ(drawn(), 0);

    // Many small places apart, each its own rectangle, are still shown apart.
    // Four pixels of flat yellow.
    const auto dot = std::make_shared<Sprite>(Sprite{Texture::Filled(4, 4, {1, 1, 0}), 40});
    std::vector<SpriteRenderer*> dots;
    for (int i = 0; i < 100; ++i) {
        dots.push_back(Add(dot, {-7.5f + (i % 20) * 0.75f, -3.5f + (i / 20) * 1.5f, 0}, 3));
    }
    drawn();
    for (SpriteRenderer* each : dots)
        each->transform().localPosition.y += 0.05f;
    EXPECT_LT(drawn(), 640 * 320 / 2);

    // Frames drawn but never shown leave the whole frame to show.
    a->transform().localPosition.x += 0.5f;
    ::DrawFrame(world, big.Draw());
    a->transform().localPosition.x += 0.5f;
    EXPECT_EQ(drawn(), 640 * 320);
}

INSTANTIATE_TEST_SUITE_P(Rasterizer, KeptFrameTest, ::testing::Values(DrawPath::Rasterizer),
                         DrawPathName);

TEST(ChangedRegion, MarkedTilesComeBackAsFewRectanglesInsideTheFrame) {
    constexpr int t = ChangedRegion::tile;
    const struct {
        const char* name;
        std::vector<PixelRect> marks;
        std::vector<PixelRect> rects;
    } cases[] = {
        {"nothing", {}, {}},
        {"one pixel", {{t + 3, 2, 1, 1}}, {{t, 0, t, t}}},
        {"a run along a row", {{5, 5, 2 * t, 1}}, {{0, 0, 3 * t, t}}},
        {"the same run in two rows", {{t, 5, 1, t}}, {{t, 0, t, 2 * t}}},
        {"cut at the frame's edges", {{-50, 2 * t + 1, 9999, 9999}}, {{0, 2 * t, 100, 70 - 2 * t}}},
        {"off the frame", {{-60, -60, 50, 50}, {100, 10, 5, 5}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChangedRegion region;
        region.Reset(100, 70);
        for (const PixelRect& m : c.marks)
            region.Mark(m);
        EXPECT_EQ(region.Rects(), c.rects);
    }
}

} // namespace
