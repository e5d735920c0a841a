/*
 * Draws boxes through the UI and samples single pixels of the resulting frame to check stacking,
 * blending and picture fitting. Box takes a centre and a size, so the sampled points are chosen
 * just inside or outside the edges that follow from them. Changes to an Image show up only after
 * another Draw().
 */
#include "UiDrawingTest.h"

namespace {

using ImageTest = UiDrawingTest;

TEST_F(ImageTest, ChildrenAndLaterSiblingsAreDrawnOnTop) {
    Image* back = Box("back", {100, 100}, {100, 100}, red);
    Box("child", {75, 50}, {50, 100}, green, back->gameObject); // the back's right half
    Box("sibling", {150, 100}, {100, 40}, blue);                // over both, from x 100
    Draw();
    // The back covers 50 to 150 both ways, the child its x 100 to 150, the sibling x 100 to 200
    // and y 80 to 120. So (120, 60) is over the child but above the sibling.
    EXPECT_TRUE(frame.Is(60, 100, red));
    EXPECT_TRUE(frame.Is(120, 60, green));
    EXPECT_TRUE(frame.Is(120, 100, blue));
    EXPECT_TRUE(frame.Is(190, 100, blue));
    EXPECT_TRUE(frame.Is(210, 100, black));
    EXPECT_TRUE(frame.Is(100, 160, black));

    // Drawn straight after its canvas: a canvas with a lower order goes under.
    GameObject* under = world.CreateObject("under");
    auto* underCanvas = under->AddComponent<Canvas>();
    underCanvas->referenceResolution = {480, 270};
    underCanvas->sortingOrder = -1;
    Box("cover", {100, 100}, {200, 200}, Color(1, 1, 0), under);
    // Hides its child as well, so the cover shows at (60, 100) while the sibling stays on top of
    // it.
    back->gameObject->SetActive(false);
    Draw();
    EXPECT_TRUE(frame.Is(60, 100, Color(1, 1, 0)));
    EXPECT_TRUE(frame.Is(120, 100, blue));
}

TEST_F(ImageTest, TintAndAlphaBlendOverWhatIsBelow) {
    Box("white", {100, 100}, {200, 200}, {1, 1, 1});
    Image* veil = Box("veil", {100, 100}, {200, 200}, {0, 0, 1, 0.5f});
    Draw();
    // Half of the blue over white: 0.5 * (0, 0, 1) + 0.5 * (1, 1, 1) = (0.5, 0.5, 1).
    EXPECT_TRUE(frame.Is(100, 100, {0.5f, 0.5f, 1}, 3));
    // The tint multiplies the colour, so the alpha becomes 0.5 * 0 and the veil vanishes.
    veil->stateTint = {1, 1, 1, 0};
    Draw();
    EXPECT_TRUE(frame.Is(100, 100, {1, 1, 1}));
}

TEST_F(ImageTest, PictureFillsTheRectangleOrKeepsItsProportions) {
    // A 40x20 texture, left half red and right half green.
    auto texture = Texture::Filled(40, 20, red);
    for (int y = 0; y < 20; ++y)
        for (int x = 20; x < 40; ++x) {
            // Rows are pitch bytes apart, which may be more than 40 * 4. Only the red and green
            // bytes are changed; blue and alpha keep their filled values.
            auto* p = static_cast<Uint8*>(texture->Surface()->pixels) +
                      y * texture->Surface()->pitch + x * 4;
            p[0] = 0;
            p[1] = 255;
        }
    Image* image = Box("picture", {240, 135}, {200, 200}, {1, 1, 1});
    image->texture = texture;
    Draw();
    EXPECT_TRUE(frame.Is(150, 50, red));
    EXPECT_TRUE(frame.Is(330, 220, green));

    image->preserveAspect = true; // 200x100, centred
    Draw();
    // At 2:1 the picture covers y 85 to 185, so 80 and 190 fall just outside it.
    EXPECT_TRUE(frame.Is(150, 135, red));
    EXPECT_TRUE(frame.Is(330, 135, green));
    EXPECT_TRUE(frame.Is(240, 80, black));
    EXPECT_TRUE(frame.Is(240, 190, black));

    // A sprite shows its region only: the green half.
    image->sprite = std::make_shared<Sprite>(Sprite{texture, 100, {0.5f, 0.5f}, 20, 0, 20, 20});
    image->preserveAspect = false;
    Draw();
    // This point was red before: the sprite's region now replaces the whole texture, though
    // image->texture is still set.
    EXPECT_TRUE(frame.Is(150, 50, green));
    EXPECT_TRUE(frame.Is(330, 220, green));
}

} // namespace
