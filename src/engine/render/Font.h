#pragma once
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

struct SDL_Surface;

enum class TextAlign { Left, Center, Right };

// The game's font (Andika, made for beginning readers) at one pixel size.
// Fonts are loaded once per size and shared.
class Font {
  public:
    static std::shared_ptr<Font> Get(int pixelSize, bool bold = false);
    // Forgets the loaded fonts; the ones still held stay valid.
    static void Clear();
    ~Font();

    int PixelSize() const { return pixelSize; }
    // A picture of the text in white (tint it when drawing); lines wrap at
    // wrapWidth pixels when it is above 0. Empty text gives a null texture.
    std::shared_ptr<Texture> Render(const std::string& utf8, int wrapWidth = 0,
                                    TextAlign align = TextAlign::Left) const;
    // The same picture's pixels on a new surface; null for empty text or
    // when the text cannot be drawn (logged).
    SDL_Surface* Paint(const std::string& utf8, int wrapWidth = 0,
                       TextAlign align = TextAlign::Left) const;
    // Width and height in pixels of the text on one line.
    Vector2 Measure(const std::string& utf8) const;

  private:
    Font(void* ttf, int size, bool bold);
    void* ttf; // TTF_Font
    int pixelSize;
    bool bold;
};
