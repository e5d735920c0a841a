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
    template <bool Textured, Shade shade> void Fill(const Setup& setup);

    // Where the frame keeps each channel of a pixel.
    struct Layout {
        int rShift, gShift, bShift, aShift;
        std::uint32_t aMask;
        bool rgba;            // in a texture's order, red lowest
        std::uint32_t opaque; // the alpha bits all set
        std::uint32_t Pack(int r, int g, int b, int a) const;
        // A texel (RGBA bytes, red lowest) as an opaque pixel.
        std::uint32_t FromRgba(std::uint32_t rgba) const;
    };

    SDL_Surface* frame;
    Layout layout;
    int clipLeft = 0, clipTop = 0, clipRight = 0, clipBottom = 0; // inclusive
};
