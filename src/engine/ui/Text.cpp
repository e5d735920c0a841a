/*
 * Draws a text as one cached picture placed inside the element's rectangle. The picture is made in
 * screen pixels, and its size is divided by the canvas scale to place it in canvas units.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Assets.h"
#include "engine/ui/RectTransform.h"

namespace {
constexpr TextAlign aligns[] = {TextAlign::Left, TextAlign::Center, TextAlign::Right};
} // namespace

void Text::Draw(Graphics& graphics) {
    if (text.empty()) return;
    const RectTransform& rect = rectTransform();
    const float scale = rect.CanvasScale();
    const Rectangle area = rect.Rect();
    // The anchors run row by row, three to a row: MiddleRight is 5, which gives column 2 and row
    // 1.
    const int column = static_cast<int>(alignment) % 3; // left, centre, right
    const int row = static_cast<int>(alignment) / 3;    // upper, middle, lower
    // Font size 40 at scale 1.5 asks for 60 pixels; a wrap width of 0 stands for no wrapping.
    const Made wanted{
        text,           std::max(1, static_cast<int>(std::lround(fontSize * scale))),
        bold,           wrap && !alignInk ? std::max(1, static_cast<int>(area.width * scale)) : 0,
        aligns[column], alignInk};
    if (!(wanted == made)) {
        // Stored before the picture is made, so a null result is not retried until an input
        // changes.
        made = wanted;
        picture = alignInk
                      ? Assets::LetterPicture(text, made.pixelSize)
                      : Font::Get(made.pixelSize, bold)->Render(text, made.wrapPixels, made.align);
    }
    if (!picture) return;
    const float width = picture->Width() / scale, height = picture->Height() / scale;
    const float x = column == 0   ? area.x
                    : column == 1 ? area.Center().x - width / 2
                                  : area.Max().x - width;
    const float y = row == 0   ? area.Max().y - height
                    : row == 1 ? area.Center().y - height / 2
                               : area.y;
    DrawLocalRect(graphics, picture.get(), {x, y, width, height});
}
