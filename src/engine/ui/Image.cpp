/*
 * Chooses a picture, works out its texture region and the area to fill, and leaves the drawing to
 * DrawLocalRect. The area is a local copy, so fitting the picture leaves the element's rectangle
 * and its pointer hits unchanged.
 */
#include "engine/ui/Image.h"

#include "engine/ui/RectTransform.h"

void Image::Draw(Graphics& graphics) {
    // A sprite takes precedence even when it has no texture; the result is then a flat rectangle,
    // not `texture`.
    Texture* picture = sprite ? sprite->texture.get() : texture.get();
    Rectangle area = rectTransform().Rect();
    if (!picture) {
        DrawLocalRect(graphics, nullptr, area);
        return;
    }
    const float width = static_cast<float>(picture->Width());
    const float height = static_cast<float>(picture->Height());
    Vector2 uv0{0, 0}, uv1{1, 1};
    float pixelsWide = width, pixelsHigh = height;
    if (sprite) {
        pixelsWide = static_cast<float>(sprite->PixelWidth());
        pixelsHigh = static_cast<float>(sprite->PixelHeight());
        // Pixels become fractions of the whole texture: x 64 and width 32 in a texture 256 wide
        // give 0.25 to 0.375.
        uv0 = {sprite->x / width, sprite->y / height};
        uv1 = {(sprite->x + pixelsWide) / width, (sprite->y + pixelsHigh) / height};
    }
    if (preserveAspect && pixelsWide > 0 && pixelsHigh > 0 && area.height > 0) {
        const Vector2 pivot = rectTransform().pivot;
        const float pictureRatio = pixelsWide / pixelsHigh;
        // A square picture in a 200 x 100 area becomes 100 wide, and with pivot 0.5 its x moves
        // from -100 to -50.
        if (area.width / area.height > pictureRatio) {
            const float fitted = area.height * pictureRatio;
            area.x += (area.width - fitted) * pivot.x;
            area.width = fitted;
        } else {
            const float fitted = area.width / pictureRatio;
            area.y += (area.height - fitted) * pivot.y;
            area.height = fitted;
        }
    }
    DrawLocalRect(graphics, picture, area, uv0, uv1);
}
