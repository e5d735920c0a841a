#pragma once
#include <memory>
#include <string>

#include "engine/render/Font.h"
#include "engine/ui/Graphic.h"

// Where a text sits in its rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// A text in the game's font, `fontSize` canvas units high, tinted by
// `color`. With wrap on, lines break at the rectangle's width. The picture of
// the text is made at the canvas's pixel size and made again only when the
// text, the size, the boldness, the wrap width or the alignment change.
class Text : public Graphic {
  public:
    std::string text;
    int fontSize = 40;
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    // Aligns the text's ink instead of its line: a single letter on a card
    // then sits in the middle however far it rises or hangs. For a short
    // text on one line, in the regular weight (it does not wrap).
    bool alignInk = false;

    void Draw(Graphics& graphics) override;

  private:
    // What the current picture was made from.
    struct Made {
        std::string text;
        int pixelSize = 0;
        bool bold = false;
        int wrapPixels = 0;
        TextAlign align = TextAlign::Left;
        bool ink = false;
        bool operator==(const Made&) const = default;
    };
    Made made;
    std::shared_ptr<Texture> picture;
};
