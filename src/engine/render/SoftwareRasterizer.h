#pragma once
#include <cstdint>
#include <span>

#include "engine/render/Graphics.h"

struct SDL_Surface;

// Draws tinted, textured triangles straight into a 32-bit frame in memory,
// for Graphics on a software renderer: several times faster than SDL's
// software geometry, whose triangles and tinted or scaled copies go through
// its slowest per-pixel path. Blending is SDL's "blend" mode, sampling is
// nearest, and pixel centres on a shared edge belong to one triangle only
// (top-left rule), so the two halves of a faded quad do not overlap.
class SoftwareRasterizer {
  public:
    // Whether a frame's pixel format can be drawn into (8 bits a channel).
    static bool Supports(const SDL_Surface* frame);
    explicit SoftwareRasterizer(SDL_Surface* frame);

    // Triangles by index (or consecutive triples when indices is empty);
    // picture (RGBA32) may be null for flat colour.
    void DrawTriangles(const SDL_Surface* picture, std::span<const Vertex> vertices,
                       std::span<const int> indices);
    // Draws only inside this rectangle of the frame from now on; each pixel
    // inside comes out exactly as without the clip.
    void SetClip(const PixelRect& clip);
    void ClearClip();

  private:
    struct Setup;
    void DrawTriangle(const SDL_Surface* picture, const Vertex& a, const Vertex& b,
                      const Vertex& c);
    // How a triangle's colour varies: all white (an untinted picture), one
    // colour, or blended between its corners.
    enum class Shade { White, Flat, Smooth };
    // The order of the colour bytes in the frame's pixels: a texture's (red
    // lowest), the reverse (blue lowest, as X11 windows keep them), or any
    // other; the first two are known when the pixel loop is compiled.
    enum class Order { Rgba, Bgra, Any };
    template <bool Textured, Shade shade> void FillInOrder(const Setup& setup);
    template <bool Textured, Shade shade, Order order> void Fill(const Setup& setup);

    // Where the frame keeps each channel of a pixel.
    struct Layout {
        int rShift, gShift, bShift;
        Order order;
        std::uint32_t opaque; // the alpha bits all set
        // An opaque pixel of these colour bytes.
        template <Order order> std::uint32_t Pack(int r, int g, int b) const;
        // A texel (RGBA bytes, red lowest) as an opaque pixel.
        template <Order order> std::uint32_t FromRgba(std::uint32_t rgba) const;
    };

    SDL_Surface* frame;
    Layout layout;
    int clipLeft = 0, clipTop = 0, clipRight = 0, clipBottom = 0; // inclusive
};
