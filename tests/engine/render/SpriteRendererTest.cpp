/*
 * Checks where a sprite's picture lands on the frame and in what colour, by drawing it and probing
 * pixels. Helpers build pictures 40 pixels wide at 40 pixels per unit, which is one world unit, or
 * 50 pixels of the frame. Tests put them on objects through Add, change the transform, tint or
 * material, and call DrawFrame before each look at the frame. The placement test is driven by a
 * table, and its four coloured quarters reveal turns and mirroring that a plain square would hide.
 */
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/OffscreenFrame.h"
#include "engine/render/Material.h"

namespace {

const Color red(1, 0, 0), green(0, 1, 0), blue(0, 0, 1), yellow(1, 1, 0), black(0, 0, 0);

// 40x40 pixels in four colours: red top left, green top right, blue bottom
// left, yellow bottom right. At 40 pixels per unit it is one world unit wide.
std::shared_ptr<Sprite> Quadrants() {
    // RGBA32 means the bytes lie in the order red, green, blue, alpha on any machine.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_RGBA32);
    const struct {
        SDL_Rect rect;
        Color color;
    } parts[] = {{{0, 0, 20, 20}, red},
                 {{20, 0, 20, 20}, green},
                 {{0, 20, 20, 20}, blue},
                 {{20, 20, 20, 20}, yellow}};
    for (const auto& part : parts)
        SDL_FillRect(s, &part.rect,
                     SDL_MapRGBA(s->format, ToByte(part.color.r), ToByte(part.color.g),
                                 ToByte(part.color.b), 255));
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = std::make_shared<Texture>(s, "quadrants");
    sprite->pixelsPerUnit = 40;
    return sprite;
}

// The same size as Quadrants, so it also covers 50 by 50 pixels of the frame when unscaled.
std::shared_ptr<Sprite> Plain(Color c) {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = Texture::Filled(40, 40, c);
    sprite->pixelsPerUnit = 40;
    return sprite;
}

class SpriteRendererTest : public DrawingTest {
  protected:
    // The position is local: under a parent it is turned, scaled and moved along with it. Without
    // a parent it is the world position.
    SpriteRenderer* Add(std::shared_ptr<Sprite> sprite, Vector3 position = {},
                        GameObject* parent = nullptr) {
        GameObject* o = world.CreateObject("sprite", parent);
        o->transform.localPosition = position;
        auto* r = o->AddComponent<SpriteRenderer>();
        r->sprite = std::move(sprite);
        return r;
    }
};

// Places are the centres of quarters and often end in .5; the test cuts them to whole pixels, so
// 137.5 reads pixel 137, well inside its quarter.
struct Probe {
    float x, y; // pixel from the top left
    Color color;
};

// One row of the table: how to place the sprite, and what must then be seen. The transform values
// are local to the object, with angles in degrees.
struct Placement {
    const char* name;
    Vector3 position, euler, scale;
    // A fraction of the picture counted from its bottom left, naming the point that sits on the
    // object's position. With (0, 0) at the origin the picture spans x 100 to 150 and y 0 to 50.
    Vector2 pivot;
    bool flipX;
    bool rotatedParent; // under a parent at (0.5, 0) turned 90 degrees about z
    // For the row moved right by 1 the centre is at pixel 150 and the picture spans 125 to 175, so
    // the red quarter is centred at (137.5, 37.5). Turned 60 degrees about y the width shrinks by
    // cos 60 to 25 pixels, which puts quarter centres 6.25 either side of 100.
    Probe quadrants[4]; // where the red, green, blue and yellow quarters land
    Probe outside;      // a point the picture must not cover
};

// Expected places worked out by hand from world (x, y) -> (100 + 50x, 50 - 50y).
const Placement placements[] = {
    {"moved right",
     {1, 0, 0},
     {},
     {1, 1, 1},
     {0.5f, 0.5f},
     false,
     false,
     {{137.5f, 37.5f, red}, {162.5f, 37.5f, green}, {137.5f, 62.5f, blue}, {162.5f, 62.5f, yellow}},
     {180, 50, black}},
    {"turned 90 about z",
     {},
     {0, 0, 90},
     {1, 1, 1},
     {0.5f, 0.5f},
     false,
     false,
     {{87.5f, 62.5f, red}, {87.5f, 37.5f, green}, {112.5f, 62.5f, blue}, {112.5f, 37.5f, yellow}},
     {130, 50, black}},
    {"turned 180 about z",
     {},
     {0, 0, 180},
     {1, 1, 1},
     {0.5f, 0.5f},
     false,
     false,
     {{112.5f, 62.5f, red}, {87.5f, 62.5f, green}, {112.5f, 37.5f, blue}, {87.5f, 37.5f, yellow}},
     {130, 50, black}},
    {"turned -90 about z",
     {},
     {0, 0, -90},
     {1, 1, 1},
     {0.5f, 0.5f},
     false,
     false,
     {{112.5f, 37.5f, red}, {112.5f, 62.5f, green}, {87.5f, 37.5f, blue}, {87.5f, 62.5f, yellow}},
     {130, 50, black}},
    {"scaled 2 by 0.5",
     {},
     {},
     {2, 0.5f, 1},
     {0.5f, 0.5f},
     false,
     false,
     {{75, 43.75f, red}, {125, 43.75f, green}, {75, 56.25f, blue}, {125, 56.25f, yellow}},
     {100, 30, black}},
    {"pivot bottom left",
     {},
     {},
     {1, 1, 1},
     {0, 0},
     false,
     false,
     {{112.5f, 12.5f, red}, {137.5f, 12.5f, green}, {112.5f, 37.5f, blue}, {137.5f, 37.5f, yellow}},
     {90, 60, black}},
    {"flipped",
     {},
     {},
     {1, 1, 1},
     {0.5f, 0.5f},
     true,
     false,
     {{112.5f, 37.5f, red}, {87.5f, 37.5f, green}, {112.5f, 62.5f, blue}, {87.5f, 62.5f, yellow}},
     {130, 50, black}},
    {"turned 60 about y",
     {},
     {0, 60, 0},
     {1, 1, 1},
     {0.5f, 0.5f},
     false,
     false,
     {{93.75f, 37.5f, red},
      {106.25f, 37.5f, green},
      {93.75f, 62.5f, blue},
      {106.25f, 62.5f, yellow}},
     {83, 50, black}},
    {"child of a turned parent",
     {0.5f, 0, 0},
     {},
     {1, 1, 1},
     {0.5f, 0.5f},
     false,
     true,
     {{112.5f, 37.5f, red}, {112.5f, 12.5f, green}, {137.5f, 37.5f, blue}, {137.5f, 12.5f, yellow}},
     {105, 55, black}},
};

TEST_P(SpriteRendererTest, CornersFollowTheWholeTransform) {
    for (const Placement& p : placements) {
        SCOPED_TRACE(p.name);
        GameObject* parent = nullptr;
        if (p.rotatedParent) {
            parent = world.CreateObject("parent");
            // The child's own (0.5, 0) is turned to point up, so it ends at world (0.5, 0.5),
            // pixel (125, 25).
            parent->transform.localPosition = {0.5f, 0, 0};
            parent->transform.localEulerAngles = {0, 0, 90};
        }
        auto sprite = Quadrants();
        sprite->pivot = p.pivot;
        SpriteRenderer* r = Add(sprite, p.position, parent);
        r->transform().localEulerAngles = p.euler;
        r->transform().localScale = p.scale;
        r->flipX = p.flipX;
        DrawFrame();
        for (const Probe& q : p.quadrants)
            EXPECT_TRUE(frame.Is(int(q.x), int(q.y), q.color)) << "at " << q.x << "," << q.y;
        EXPECT_TRUE(frame.Is(int(p.outside.x), int(p.outside.y), black));
        // Each row needs a world without the last one's sprite. The one moved right would cover
        // (130, 50), which the next row expects to be black.
        world.Destroy(parent ? parent : r->gameObject);
        world.Frame(0.02f);
    }
}

TEST_P(SpriteRendererTest, EdgeOnCardDrawsAtMostALine) {
    SpriteRenderer* r = Add(Plain(red));
    DrawFrame();
    EXPECT_EQ(frame.Count(red), 50 * 50);
    r->transform().localEulerAngles = {0, 90, 0};
    DrawFrame();
    // Seen from the side the card has no width, but rounding may still light one column, which is
    // at most the frame's height in pixels.
    EXPECT_LE(frame.Width() * frame.Height() - frame.Count(black, 0), frame.Height());
}

TEST_P(SpriteRendererTest, TintMultipliesAndAlphaFades) {
    camera->backgroundColor = blue;
    // The picture is white, so the tint is the colour drawn. Half transparent red over the blue
    // background gives (0.5, 0, 0.5), and alpha 0 leaves the background as it was.
    const struct {
        Color tint, expected;
    } cases[] = {
        {{1, 1, 1, 1}, {1, 1, 1}},
        {{0, 1, 0, 1}, {0, 1, 0}},
        {{1, 0, 0, 0.5f}, {0.5f, 0, 0.5f}},
        {{1, 1, 1, 0}, blue},
    };
    SpriteRenderer* r = Add(Plain({1, 1, 1}));
    for (const auto& c : cases) {
        r->color = c.tint;
        DrawFrame();
        EXPECT_TRUE(frame.Is(100, 50, c.expected)) << "alpha " << c.tint.a;
    }
}

// A picture tinted once ahead draws as the picture tinted on every frame.
TEST_P(SpriteRendererTest, APictureTintedAheadDrawsAsATintedOne) {
    camera->backgroundColor = blue;
    const Color tint(0.8f, 0.5f, 0.2f, 0.6f);
    const std::shared_ptr<Sprite> picture = Quadrants();
    SpriteRenderer* r = Add(picture);
    r->color = tint;
    DrawFrame();
    const std::vector<Uint8> tintedEachFrame = frame.Pixels();
    // The copy keeps the pivot and the pixels per unit, and only its texture is replaced, so the
    // two frames can differ in nothing but when the tint is applied.
    auto ahead = std::make_shared<Sprite>(*picture);
    ahead->texture = Texture::Tinted(*picture->texture, tint);
    r->sprite = ahead;
    // Back to plain white, or the tint would be applied twice.
    r->color = Color(1, 1, 1, 1);
    DrawFrame();
    const std::vector<Uint8> tintedAhead = frame.Pixels();
    ASSERT_EQ(tintedAhead.size(), tintedEachFrame.size());
    // Tinting ahead rounds to whole bytes before blending, so a channel may be off by up to 2
    // without counting.
    int differ = 0;
    for (size_t i = 0; i < tintedAhead.size(); ++i)
        differ += std::abs(tintedAhead[i] - tintedEachFrame[i]) > 2;
    EXPECT_EQ(differ, 0);
    // Two empty frames would also match, so this makes sure there was something to compare.
    EXPECT_FALSE(frame.Is(100, 50, blue)) << "the picture is drawn";
}

TEST_P(SpriteRendererTest, SharedMaterialSwapsEveryRenderer) {
    auto material = std::make_shared<Material>(Texture::Filled(8, 8, red));
    SpriteRenderer* left = Add(Plain(blue), {-1, 0, 0});
    SpriteRenderer* right = Add(Plain(blue), {1, 0, 0});
    left->material = right->material = material;
    // The red texture is held here before the loop overwrites the material's own pointer. With no
    // texture in the material, each sprite's blue one shows again.
    const struct {
        std::shared_ptr<Texture> texture;
        Color expected;
    } cases[] = {
        {material->mainTexture, red}, {Texture::Filled(8, 8, green), green}, {nullptr, blue}};
    for (const auto& c : cases) {
        // Only the material changes; neither renderer is touched between frames.
        material->mainTexture = c.texture;
        DrawFrame();
        EXPECT_TRUE(frame.Is(50, 50, c.expected));
        EXPECT_TRUE(frame.Is(150, 50, c.expected));
    }
}

TEST_P(SpriteRendererTest, DrawnSizeIncludesEveryScaleUpTheChain) {
    GameObject* parent = world.CreateObject("parent");
    parent->transform.localScale = {3, 3, 1};
    SpriteRenderer* r = Add(Plain(red), {}, parent);
    // Scales multiply along the chain: 3 * -2 gives a width of 6, since a mirrored size still
    // counts as positive, and 3 * 0.5 gives a height of 1.5.
    r->transform().localScale = {-2, 0.5f, 1};
    EXPECT_EQ(r->DrawnSize(), Vector2(6, 1.5f));
    r->sprite.reset();
    EXPECT_EQ(r->DrawnSize(), Vector2(0, 0));
    DrawFrame(); // nothing to draw is no fault
    EXPECT_EQ(frame.Count(black, 0), frame.Width() * frame.Height());
}

INSTANTIATE_DRAWING_TEST(SpriteRendererTest);

} // namespace
