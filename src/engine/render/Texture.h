#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/ColorGrade.h"

struct SDL_Surface;
struct SDL_Texture;
class PaintJob;
struct SDL_Renderer;

// A picture in memory. The pixels stay in a surface (sizes, pixel reads for
// effects, the software rasterizer); a renderer's copy is made the first time
// SDL draws it.
//
// A picture drawn in a colour grade is graded in place, once, so that it is
// kept once. A picture that knows how to paint itself (see the painting
// constructors) paints its plain pixels again when they are asked for after
// that; any other keeps a plain copy beside the graded pixels.
class Texture {
  public:
    // Makes a picture's pixels: a surface of its size (any format), or null.
    using Painter = std::function<SDL_Surface*()>;

    // Takes ownership of the surface (any format; kept as RGBA32).
    explicit Texture(SDL_Surface* surface, std::string name = {});
    // A picture of a known size painted by `paint` on the PaintQueue; its
    // pixels are waited for when first needed, so that a scene's pictures
    // are painted side by side while it is built, and never painted when it
    // goes before. `paint` returns a surface of that size (or null: the
    // picture stays transparent), and is called again when the plain pixels
    // are needed after a grade.
    Texture(int width, int height, Painter paint, std::string name);
    // Takes ownership of the surface, which `repaint` can paint again when
    // the plain pixels are needed after a grade.
    Texture(SDL_Surface* surface, Painter repaint, std::string name);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    // A picture of one flat colour (placeholders, tests, plain shapes).
    static std::shared_ptr<Texture> Filled(int width, int height, Color color,
                                           std::string name = {});
    // A copy of `source` with every pixel multiplied by `color`: drawn
    // untinted, it looks as `source` tinted by `color`, and costs a software
    // renderer less on every frame.
    static std::shared_ptr<Texture> Tinted(const Texture& source, Color color,
                                           std::string name = {});

    // How many textures exist now.
    static int LiveCount();

    // A number no other texture of this run has, even after this one is gone.
    std::uint64_t Id() const { return id; }
    int Width() const { return width; }
    int Height() const { return height; }
    const std::string& Name() const { return name; }
    // Colour of one pixel of the plain picture (0..width-1, 0..height-1 from
    // the top left).
    Color PixelAt(int x, int y) const;
    // The plain picture's pixels.
    SDL_Surface* Surface() const;
    // The smallest rectangle holding every texel that is not fully clear
    // (empty for a clear picture); found once, when first asked.
    PixelRect InkBounds() const;
    // The pixels in a grade: the picture itself when the grade is neutral,
    // else the picture graded in place (once per grade it is asked in).
    SDL_Surface* SurfaceIn(const ColorGrade& grade);
    // The renderer's copy in a grade, made on first use. The copy is kept for
    // one renderer and one grade at a time and released with the texture
    // while a Graphics still draws on that renderer (see Graphics).
    SDL_Texture* NativeFor(SDL_Renderer* renderer, const ColorGrade& grade = {});
    // Waits until the pixels are painted, when they are painted on another thread.
    void FinishPainting() const;

  private:
    void ReleaseNative();
    // Takes the painted surface, once, in RGBA32 at the promised size.
    void Ready() const;
    // Puts the plain pixels back when they are graded.
    void MakePlain() const;
    // A painted surface in RGBA32 at the picture's size, else a clear one.
    SDL_Surface* Adopt(SDL_Surface* painted) const;

    mutable std::shared_ptr<PaintJob> painting;
    mutable SDL_Surface* surface;
    mutable ColorGrade pixelsIn; // the grade the surface's pixels are in
    // The plain pixels of a graded picture that has no painter.
    mutable SDL_Surface* plainCopy = nullptr;
    Painter painter;
    SDL_Texture* native = nullptr;
    ColorGrade nativeIn;
    SDL_Renderer* nativeOwner = nullptr;
    std::uint64_t nativeSerial = 0; // serial of the Graphics drawing on nativeOwner
    int width = 0, height = 0;
    std::string name;
    std::uint64_t id;
    mutable std::optional<PixelRect> ink;
};

// A region of a texture drawn in world units: `pixelsPerUnit` texture pixels
// make one world unit; the pivot (0..1 from the bottom left) sits at the
// object's position.
struct Sprite {
    std::shared_ptr<Texture> texture;
    float pixelsPerUnit = 100;
    Vector2 pivot{0.5f, 0.5f};
    // Region in texture pixels from the top left; w or h of 0 means the whole texture.
    int x = 0, y = 0, w = 0, h = 0;

    int PixelWidth() const { return w ? w : (texture ? texture->Width() : 0); }
    int PixelHeight() const { return h ? h : (texture ? texture->Height() : 0); }
    Vector2 SizeInUnits() const {
        return {PixelWidth() / pixelsPerUnit, PixelHeight() / pixelsPerUnit};
    }
};
