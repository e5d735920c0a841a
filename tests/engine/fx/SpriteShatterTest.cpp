/*
 * Checks that a sprite is cut into a six by six grid of pieces, that pieces with nothing visible
 * are left out, and that firing hides the object and sends the rest flying. Pictures are painted
 * in memory, so each test knows which pixels are opaque. Rebuild cuts the renderer's current
 * picture into pieces, and Fire puts fragments on a separate top-level object, which the tests
 * find by name and which removes itself when the flight is over.
 */
#include "engine/fx/SpriteShatter.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/OffscreenFrame.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace {

constexpr float frameTime = 1.0f / 60;

// A picture `width` x `height` pixels, transparent but for the given
// rectangles in white; at 60 pixels per unit.
std::shared_ptr<Sprite> Picture(int width, int height, std::vector<SDL_Rect> opaque) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    // Filling without a rectangle clears the whole surface to alpha 0, so an empty list of
    // rectangles gives a picture with nothing visible.
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
    for (const SDL_Rect& r : opaque)
        SDL_FillRect(s, &r, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = std::make_shared<Texture>(s, "picture");
    sprite->pixelsPerUnit = 60;
    return sprite;
}

std::shared_ptr<Sprite> Solid(int width, int height) {
    return Picture(width, height, {{0, 0, width, height}});
}

struct Box {
    // Starts inside out, so the first point added sets both corners. A box without points stays
    // that way and matches no expected extent.
    Vector2 min{1e9f, 1e9f}, max{-1e9f, -1e9f};
    void Add(Vector2 p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
};

// The camera of DrawingTest shows 50 pixels per world unit: world (x, y) is
// pixel (100 + 50x, 50 - 50y).
class SpriteShatterTest : public DrawingTest {
  protected:
    // The renderer gets no sprite here: each test sets its own, and the one about a missing
    // picture relies on there being none.
    SpriteShatterTest() {
        Time::Reset();
        letter = world.CreateObject("letter");
        renderer = letter->AddComponent<SpriteRenderer>();
        shatter = letter->AddComponent<SpriteShatter>();
    }
    // Null before a shot, after one that made no pieces and again once the flight is over, so the
    // tests use it for all three.
    ShatterFragments* Flying() const {
        GameObject* o = world.Find("shatter fragments");
        return o ? o->GetComponent<ShatterFragments>() : nullptr;
    }
    // The extent of the pieces in the sprite's own units with the object at the origin, before any
    // position, scale or rotation.
    static Box PiecesBox(const std::vector<SpriteShatter::Piece>& pieces) {
        Box box;
        for (const auto& p : pieces) {
            box.Add(p.min);
            box.Add(p.max);
        }
        return box;
    }

    GameObject* letter = nullptr;
    SpriteRenderer* renderer = nullptr;
    SpriteShatter* shatter = nullptr;
};

TEST_P(SpriteShatterTest, FireHidesTheObjectAndThePiecesFlyApartAndGo) {
    renderer->sprite = Solid(60, 30); // 1 x 0.5 units
    renderer->color = Color(0, 1, 0);
    renderer->sortingOrder = 7;
    letter->transform.localPosition = {0.5f, 0.2f, 0};
    letter->transform.localScale = {1, 2, 1};
    letter->transform.localEulerAngles = {0, 0, 90}; // drawn 1 wide and 1 tall
    shatter->Rebuild();
    shatter->Fire();

    EXPECT_FALSE(letter->ActiveSelf());
    ShatterFragments* flying = Flying();
    ASSERT_NE(flying, nullptr);
    EXPECT_EQ(flying->gameObject->Parent(), nullptr);
    EXPECT_EQ(flying->sortingOrder, 7);
    // A reference into the flying object, so it must not be read after the frames that end the
    // flight. The last use is the distance check.
    const auto& fragments = flying->Fragments();
    ASSERT_EQ(fragments.size(), 36u);

    // They start where the sprite was drawn.
    Box start;
    for (const auto& f : fragments)
        for (const Vector2& corner : f.corners)
            start.Add(f.position + corner);
    // A drawing of 1 by 1 units centred on (0.5, 0.2) reaches from 0 to 1 across and from -0.3 to
    // 0.7 up. Position, scale and rotation must all have been applied to get there.
    EXPECT_NEAR(start.min.x, 0, 1e-4f);
    EXPECT_NEAR(start.max.x, 1, 1e-4f);
    EXPECT_NEAR(start.min.y, -0.3f, 1e-4f);
    EXPECT_NEAR(start.max.y, 0.7f, 1e-4f);

    shatter->Fire(); // already hidden: no second set
    int sets = 0;
    // Find returns one object at most, so a second set would only show by going through the roots.
    for (size_t i = 0; i < world.RootCount(); ++i)
        sets += world.GetRoot(i)->name == "shatter fragments";
    EXPECT_EQ(sets, 1);

    std::vector<float> before;
    const Vector2 centre{0.5f, 0.2f};
    for (const auto& f : fragments)
        before.push_back((f.position - centre).Length());
    for (int i = 0; i < 12; ++i)
        world.Frame(frameTime);
    // Measured from the letter's centre piece by piece, so every piece has to fly outwards and not
    // just the cloud as a whole.
    for (size_t i = 0; i < fragments.size(); ++i)
        EXPECT_GT((fragments[i].position - centre).Length(), before[i] + 0.1f) << "piece " << i;

    // Drawn in the renderer's tint though the letter is hidden.
    DrawFrame();
    EXPECT_GT(frame.Count(Color(0, 1, 0), 30), 200);

    for (int i = 0; i < 60; ++i)
        world.Frame(frameTime); // 1.2 s in all
    EXPECT_EQ(Flying(), nullptr);
    EXPECT_EQ(world.RootCount(), 2u) << "camera and letter remain";
}

TEST_P(SpriteShatterTest, OnlyPiecesWithSomethingVisibleAreMade) {
    // Each cell of a 60 by 60 picture is 10 pixels square. The left half covers three columns of
    // six cells, hence 18, and a single opaque pixel is enough to keep its cell.
    const struct {
        const char* name;
        std::vector<SDL_Rect> opaque;
        size_t pieces;
    } cases[] = {
        {"left half", {{0, 0, 30, 60}}, 18},
        {"one pixel", {{35, 12, 1, 1}}, 1},
        {"nothing", {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        renderer->sprite = Picture(60, 60, c.opaque);
        shatter->Rebuild();
        EXPECT_EQ(shatter->Pieces().size(), c.pieces);
    }
    // The one-pixel cell is the fourth across, second down: x 0..1/6, y 1/3..1/6 unit.
    renderer->sprite = Picture(60, 60, {{35, 12, 1, 1}});
    shatter->Rebuild();
    ASSERT_EQ(shatter->Pieces().size(), 1u);
    const auto& piece = shatter->Pieces()[0];
    EXPECT_NEAR(piece.min.x, 0, 1e-5f);
    EXPECT_NEAR(piece.max.x, 1 / 6.0f, 1e-5f);
    // Units run up from the centre while pixels and uvs run down from the top. The cell's rows 10
    // to 20 thus lie between 0.5 - 20/60 = 1/6 and 0.5 - 10/60 = 1/3, and its uv starts at 10/60.
    EXPECT_NEAR(piece.min.y, 1 / 6.0f, 1e-5f);
    EXPECT_NEAR(piece.max.y, 1 / 3.0f, 1e-5f);
    EXPECT_NEAR(piece.uv0.x, 0.5f, 1e-5f);
    EXPECT_NEAR(piece.uv0.y, 1 / 6.0f, 1e-5f);

    // A picture with nothing to show only hides on firing.
    renderer->sprite = Picture(60, 60, {});
    shatter->Fire();
    EXPECT_FALSE(letter->ActiveSelf());
    EXPECT_EQ(Flying(), nullptr);
}

TEST_P(SpriteShatterTest, RebuildFollowsTheCurrentPicture) {
    renderer->sprite = Solid(60, 60);
    shatter->Rebuild();
    Box box = PiecesBox(shatter->Pieces());
    EXPECT_NEAR(box.min.x, -0.5f, 1e-5f);
    EXPECT_NEAR(box.max.y, 0.5f, 1e-5f);

    // A region of an atlas, 120 x 30 pixels: 2 x 0.5 units, uvs inside the region.
    auto atlas = Solid(240, 60);
    // The region is the lower right quarter of the atlas: pixels 120 to 240 of 240 across and 30
    // to 60 of 60 down, so both uvs run from 0.5 to 1.
    atlas->x = 120;
    atlas->y = 30;
    atlas->w = 120;
    atlas->h = 30;
    renderer->sprite = atlas;
    shatter->Rebuild();
    box = PiecesBox(shatter->Pieces());
    EXPECT_NEAR(box.min.x, -1, 1e-5f);
    EXPECT_NEAR(box.max.x, 1, 1e-5f);
    EXPECT_NEAR(box.min.y, -0.25f, 1e-5f);
    EXPECT_NEAR(box.max.y, 0.25f, 1e-5f);
    for (const auto& p : shatter->Pieces()) {
        EXPECT_GE(p.uv0.x, 0.5f - 1e-5f);
        EXPECT_GE(p.uv0.y, 0.5f - 1e-5f);
        EXPECT_LE(p.uv1.x, 1 + 1e-5f);
    }

    // Firing after a change without a Rebuild still uses the new picture.
    renderer->sprite = Solid(120, 120);
    shatter->Fire();
    ASSERT_NE(Flying(), nullptr);
    Box start;
    for (const auto& f : Flying()->Fragments())
        for (const Vector2& corner : f.corners)
            start.Add(f.position + corner);
    EXPECT_NEAR(start.max.x - start.min.x, 2, 1e-4f);
}

TEST_P(SpriteShatterTest, WithoutAPictureFireOnlyHides) {
    shatter->Fire();
    EXPECT_FALSE(letter->ActiveSelf());
    EXPECT_EQ(Flying(), nullptr);

    // The letter lacked only a sprite; this object has no renderer at all, and firing must cope
    // with that too.
    GameObject* bare = world.CreateObject("bare");
    bare->AddComponent<SpriteShatter>()->Fire();
    EXPECT_FALSE(bare->ActiveSelf());
    EXPECT_EQ(Flying(), nullptr);
}

INSTANTIATE_DRAWING_TEST(SpriteShatterTest);

} // namespace
