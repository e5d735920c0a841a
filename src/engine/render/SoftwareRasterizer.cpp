#include "engine/render/SoftwareRasterizer.h"

#include <SDL.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace {
// Vertex positions are snapped to 1/256 pixel, so edge tests are exact.
constexpr int subpixelBits = 8;
constexpr std::int64_t unit = 1 << subpixelBits;
constexpr std::int64_t half = unit / 2;
// Triangles reaching further off the frame than this are dropped (a broken
// transform); real ones are far smaller.
constexpr float farthest = 1 << 20;

// a * b / 255, rounded, for bytes.
int Multiply(int a, int b) {
    const int t = a * b + 128;
    return (t + (t >> 8)) >> 8;
}

// Pixel s over pixel d at alpha a, for all four bytes at once (two at a time
// in 16-bit lanes, which s * a + d * (255 - a) cannot overflow).
std::uint32_t Over(std::uint32_t s, std::uint32_t d, std::uint32_t a) {
    const std::uint32_t ia = 255 - a;
    std::uint32_t even = (s & 0xFF00FF) * a + (d & 0xFF00FF) * ia + 0x800080;
    even = ((even + ((even >> 8) & 0xFF00FF)) >> 8) & 0xFF00FF;
    std::uint32_t odd = ((s >> 8) & 0xFF00FF) * a + ((d >> 8) & 0xFF00FF) * ia + 0x800080;
    odd = (odd + ((odd >> 8) & 0xFF00FF)) & 0xFF00FF00;
    return even | odd;
}

std::int64_t FloorDiv(std::int64_t n, std::int64_t d) { // d > 0
    return n >= 0 ? n / d : -((-n + d - 1) / d);
}

// A linear function of the pixel (its centre) across one triangle.
struct Plane {
    float atOrigin = 0, perX = 0, perY = 0;
    float At(int x, int y) const { return atOrigin + perX * (x + 0.5f) + perY * (y + 0.5f); }
};

Plane PlaneThrough(const Vertex (&v)[3], float a0, float a1, float a2) {
    const Vector2 d1 = v[1].position - v[0].position, d2 = v[2].position - v[0].position;
    const float det = d1.x * d2.y - d2.x * d1.y;
    Plane p;
    p.perX = ((a1 - a0) * d2.y - (a2 - a0) * d1.y) / det;
    p.perY = ((a2 - a0) * d1.x - (a1 - a0) * d2.x) / det;
    p.atOrigin = a0 - p.perX * v[0].position.x - p.perY * v[0].position.y;
    // A sliver too thin for floats: its first corner's value throughout.
    if (!std::isfinite(p.atOrigin) || !std::isfinite(p.perX) || !std::isfinite(p.perY))
        return {a0, 0, 0};
    return p;
}

// The edge from one corner to the next as a function of the pixel: above 0
// inside. `bias` is 0 on top and left edges, which keep pixel centres lying
// exactly on them, and -1 on the others, which leave them to the neighbour.
struct Edge {
    std::int64_t atRowStart, perX, perY, bias;
};

// Where an edge crosses the rows of a triangle, stepped from row to row
// without dividing: the edge's value at x = 0 (with its bias) over its step
// along x, as the floor and the remainder. A left edge keeps the pixels from
// -whole on, a right edge those up to whole; an edge along a row (side 0)
// keeps the row whole while its value is not below 0.
struct Crossing {
    std::int64_t whole, rest, stepWhole, stepRest, divisor;
    int side;

    // The edge's crossing `rows` rows below the triangle's top one.
    static Crossing Of(const Edge& e, int rows) {
        const std::int64_t divisor = e.perX != 0 ? std::abs(e.perX) : 1;
        const std::int64_t atZero = e.atRowStart + e.perY * rows + e.bias;
        const std::int64_t whole = FloorDiv(atZero, divisor), stepWhole = FloorDiv(e.perY, divisor);
        return {whole,     atZero - whole * divisor,
                stepWhole, e.perY - stepWhole * divisor,
                divisor,   e.perX > 0 ? 1 : e.perX < 0 ? -1 : 0};
    }
    void Next() {
        whole += stepWhole;
        rest += stepRest;
        if (rest >= divisor) {
            rest -= divisor;
            ++whole;
        }
    }
};

Edge EdgeFrom(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, int top) {
    const std::int64_t dx = x1 - x0, dy = y1 - y0;
    const bool topLeft = dy < 0 || (dy == 0 && dx > 0);
    return {dx * (top * unit + half - y0) - dy * (half - x0), -dy * unit, dx * unit,
            topLeft ? 0 : -1};
}
} // namespace

struct SoftwareRasterizer::Setup {
    const SDL_Surface* picture;
    Edge edges[3];
    Plane u, v, r, g, b, a;
    int top, bottom, left, right;
};

bool SoftwareRasterizer::Supports(const SDL_Surface* f) {
    const SDL_PixelFormat* p = f ? f->format : nullptr;
    return p && p->BytesPerPixel == 4 && p->Rloss == 0 && p->Gloss == 0 && p->Bloss == 0 &&
           (p->Amask == 0 || p->Aloss == 0);
}

SoftwareRasterizer::SoftwareRasterizer(SDL_Surface* f) : frame(f) {
    ClearClip();
    const SDL_PixelFormat& p = *f->format;
    const Order order = p.Rshift == 0 && p.Gshift == 8 && p.Bshift == 16   ? Order::Rgba
                        : p.Rshift == 16 && p.Gshift == 8 && p.Bshift == 0 ? Order::Bgra
                                                                           : Order::Any;
    layout = {p.Rshift, p.Gshift, p.Bshift, order, p.Amask ? 255u << p.Ashift : 0};
}

void SoftwareRasterizer::SetClip(const PixelRect& clip) {
    clipLeft = std::max(0, clip.x);
    clipTop = std::max(0, clip.y);
    clipRight = std::min(frame->w, clip.x + clip.w) - 1;
    clipBottom = std::min(frame->h, clip.y + clip.h) - 1;
}

void SoftwareRasterizer::ClearClip() {
    SetClip({0, 0, frame->w, frame->h});
}

void SoftwareRasterizer::DrawTriangles(const SDL_Surface* picture, std::span<const Vertex> vertices,
                                       std::span<const int> indices) {
    const int n = static_cast<int>(vertices.size());
    if (indices.empty()) {
        for (int i = 0; i + 2 < n; i += 3)
            DrawTriangle(picture, vertices[i], vertices[i + 1], vertices[i + 2]);
        return;
    }
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
        DrawTriangle(picture, vertices[a], vertices[b], vertices[c]);
    }
}

void SoftwareRasterizer::DrawTriangle(const SDL_Surface* picture, const Vertex& a, const Vertex& b,
                                      const Vertex& c) {
    Vertex v[3] = {a, b, c};
    std::int64_t x[3], y[3];
    for (int i = 0; i < 3; ++i) {
        const Vector2 p = v[i].position;
        if (!(std::abs(p.x) < farthest && std::abs(p.y) < farthest)) return; // also NaN
        x[i] = std::llround(p.x * unit);
        y[i] = std::llround(p.y * unit);
    }
    // Corners in one turning order, so inside is where every edge is positive.
    const std::int64_t area = (x[1] - x[0]) * (y[2] - y[0]) - (y[1] - y[0]) * (x[2] - x[0]);
    if (area == 0) return;
    if (area < 0) {
        std::swap(v[1], v[2]);
        std::swap(x[1], x[2]);
        std::swap(y[1], y[2]);
    }

    Setup s;
    s.picture = picture;
    s.top =
        static_cast<int>(std::max<std::int64_t>(0, FloorDiv(std::min({y[0], y[1], y[2]}), unit)));
    s.bottom = static_cast<int>(
        std::min<std::int64_t>(frame->h - 1, FloorDiv(std::max({y[0], y[1], y[2]}), unit)));
    s.left =
        static_cast<int>(std::max<std::int64_t>(0, FloorDiv(std::min({x[0], x[1], x[2]}), unit)));
    s.right = static_cast<int>(
        std::min<std::int64_t>(frame->w - 1, FloorDiv(std::max({x[0], x[1], x[2]}), unit)));
    if (std::max(s.top, clipTop) > std::min(s.bottom, clipBottom) ||
        std::max(s.left, clipLeft) > std::min(s.right, clipRight))
        return;
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        s.edges[i] = EdgeFrom(x[i], y[i], x[j], y[j], s.top);
    }

    // Colours as the bytes SDL would be given, texture coordinates in texels.
    float bytes[3][4];
    bool tinted = false;
    for (int i = 0; i < 3; ++i) {
        const Color k = v[i].color;
        const float channel[4] = {k.r, k.g, k.b, k.a};
        for (int ch = 0; ch < 4; ++ch) {
            bytes[i][ch] = ToByte(channel[ch]);
            tinted = tinted || bytes[i][ch] != 255;
        }
    }
    s.r = PlaneThrough(v, bytes[0][0], bytes[1][0], bytes[2][0]);
    s.g = PlaneThrough(v, bytes[0][1], bytes[1][1], bytes[2][1]);
    s.b = PlaneThrough(v, bytes[0][2], bytes[1][2], bytes[2][2]);
    s.a = PlaneThrough(v, bytes[0][3], bytes[1][3], bytes[2][3]);
    if (s.picture) {
        const float w = static_cast<float>(s.picture->w), h = static_cast<float>(s.picture->h);
        s.u = PlaneThrough(v, v[0].uv.x * w, v[1].uv.x * w, v[2].uv.x * w);
        s.v = PlaneThrough(v, v[0].uv.y * h, v[1].uv.y * h, v[2].uv.y * h);
    }

    const bool flat = std::equal(bytes[0], bytes[0] + 4, bytes[1]) &&
                      std::equal(bytes[0], bytes[0] + 4, bytes[2]);
    if (!s.picture) {
        if (flat)
            FillInOrder<false, Shade::Flat>(s);
        else
            FillInOrder<false, Shade::Smooth>(s);
    } else if (!tinted) {
        FillInOrder<true, Shade::White>(s);
    } else if (flat) {
        FillInOrder<true, Shade::Flat>(s);
    } else {
        FillInOrder<true, Shade::Smooth>(s);
    }
}

template <SoftwareRasterizer::Order order>
std::uint32_t SoftwareRasterizer::Layout::FromRgba(std::uint32_t texel) const {
    if constexpr (order == Order::Rgba) return texel | opaque;
    // Reversing the bytes and turning them back by one leaves alpha on top
    // and blue lowest: three instructions instead of unpacking each channel.
    if constexpr (order == Order::Bgra)
        return (std::rotr(__builtin_bswap32(texel), 8) & 0xFFFFFF) | opaque;
    return Pack<order>(texel & 255, (texel >> 8) & 255, (texel >> 16) & 255);
}

template <SoftwareRasterizer::Order order>
std::uint32_t SoftwareRasterizer::Layout::Pack(int r, int g, int b) const {
    const auto r32 = static_cast<std::uint32_t>(r), g32 = static_cast<std::uint32_t>(g),
               b32 = static_cast<std::uint32_t>(b);
    if constexpr (order == Order::Rgba) return r32 | g32 << 8 | b32 << 16 | opaque;
    if constexpr (order == Order::Bgra) return b32 | g32 << 8 | r32 << 16 | opaque;
    return r32 << rShift | g32 << gShift | b32 << bShift | opaque;
}

template <bool Textured, SoftwareRasterizer::Shade shade>
void SoftwareRasterizer::FillInOrder(const Setup& s) {
    switch (layout.order) {
    case Order::Rgba:
        return Fill<Textured, shade, Order::Rgba>(s);
    case Order::Bgra:
        return Fill<Textured, shade, Order::Bgra>(s);
    case Order::Any:
        return Fill<Textured, shade, Order::Any>(s);
    }
}

template <bool Textured, SoftwareRasterizer::Shade shade, SoftwareRasterizer::Order order>
void SoftwareRasterizer::Fill(const Setup& s) {
    // Everything the pixel loop reads is copied here first: the frame's
    // writes could otherwise alias it and force reloads on every pixel.
    const Layout out = layout;
    const SDL_Surface* picture = Textured ? s.picture : nullptr;
    const Uint8* texels = Textured ? static_cast<const Uint8*>(picture->pixels) : nullptr;
    const int texPitch = Textured ? picture->pitch : 0;
    const int maxX = Textured ? picture->w - 1 : 0, maxY = Textured ? picture->h - 1 : 0;
    const Plane planeR = s.r, planeG = s.g, planeB = s.b, planeA = s.a;
    Uint8* const framePixels = static_cast<Uint8*>(frame->pixels);
    const int framePitch = frame->pitch;
    auto byte = [](float value) {
        return static_cast<int>(std::clamp(value, 0.0f, 255.0f) + 0.5f);
    };
    // Texture coordinates step along a row in 16.16 fixed point.
    constexpr float fixedOne = 65536;
    auto fixedStep = [&](float perPixel) {
        return std::llround(std::clamp(perPixel, -1e9f, 1e9f) * fixedOne);
    };
    const std::int64_t stepU = Textured ? fixedStep(s.u.perX) : 0;
    const std::int64_t stepV = Textured ? fixedStep(s.v.perX) : 0;
    // One colour for the whole triangle: its corners' (all equal).
    const int flatR = byte(s.r.At(s.left, s.top)), flatG = byte(s.g.At(s.left, s.top)),
              flatB = byte(s.b.At(s.left, s.top)), flatA = byte(s.a.At(s.left, s.top));
    const std::uint32_t flatPixel = out.template Pack<order>(flatR, flatG, flatB);
    const bool fadeOnly = flatR == 255 && flatG == 255 && flatB == 255;

    // The clip leaves out rows and the ends of rows; what it keeps is drawn
    // from the same edges and steps as the whole triangle.
    const int clipFromX = clipLeft, clipToX = clipRight;
    const int firstRow = std::max(s.top, clipTop);
    Crossing crossings[3];
    for (int i = 0; i < 3; ++i)
        crossings[i] = Crossing::Of(s.edges[i], firstRow - s.top);
    for (int y = firstRow; y <= std::min(s.bottom, clipBottom); ++y) {
        // The pixels of this row inside all three edges.
        std::int64_t from = s.left, to = s.right;
        for (Crossing& c : crossings) {
            if (c.side > 0)
                from = std::max(from, -c.whole);
            else if (c.side < 0)
                to = std::min(to, c.whole);
            else if (c.whole < 0)
                to = from - 1;
            c.Next();
        }
        if (from > to) continue;

        auto* row = reinterpret_cast<std::uint32_t*>(framePixels + y * framePitch);
        const int first = static_cast<int>(from), last = static_cast<int>(to);
        const int drawnFirst = std::max(first, clipFromX), drawnLast = std::min(last, clipToX);
        if (drawnFirst > drawnLast) continue;
        const int skipped = drawnFirst - first;
        // Where a row starts and how it steps in the texture, held inside
        // it at both ends (rounding may stray a little past its edges), so
        // that every pixel between stays inside too.
        const int steps = last - first;
        auto along = [&](float start, std::int64_t step, int max, std::int64_t& position) {
            const std::int64_t highest = (max + 1) * static_cast<std::int64_t>(fixedOne) - 1;
            position = std::clamp<std::int64_t>(
                static_cast<std::int64_t>(std::clamp(start, -1.0f, max + 1.0f) * fixedOne), 0,
                highest);
            if (steps == 0) return std::int64_t{0};
            const std::int64_t end = std::clamp<std::int64_t>(position + step * steps, 0, highest);
            // Rows seldom reach past the texture, and then need no division.
            return end == position + step * steps ? step : (end - position) / steps;
        };
        std::int64_t u = 0, v = 0, rowStepU = 0, rowStepV = 0;
        if constexpr (Textured) {
            rowStepU = along(s.u.At(first, y), stepU, maxX, u);
            rowStepV = along(s.v.At(first, y), stepV, maxY, v);
            u += rowStepU * skipped;
            v += rowStepV * skipped;
        }
        float r = s.r.At(drawnFirst, y), g = s.g.At(drawnFirst, y), b = s.b.At(drawnFirst, y),
              a = s.a.At(drawnFirst, y);
        // The texels of the whole row are asked for before it is drawn, so
        // that memory fetches them side by side: read one after another,
        // each cache line of a picture would be waited for in turn.
        if constexpr (Textured) {
            for (int k = 0; k <= drawnLast - drawnFirst; k += 8)
                __builtin_prefetch(texels + ((v + rowStepV * k) >> 16) * texPitch +
                                   ((u + rowStepU * k) >> 16) * 4);
        }
        for (int x = drawnFirst; x <= drawnLast; ++x) {
            std::uint32_t pixel;
            int alpha;
            if constexpr (Textured) {
                std::uint32_t texel; // RGBA bytes: r in the low byte
                std::memcpy(&texel, texels + (v >> 16) * texPitch + (u >> 16) * 4, 4);
                u += rowStepU;
                v += rowStepV;
                alpha = static_cast<int>(texel >> 24);
                if constexpr (shade == Shade::White) {
                    pixel = out.template FromRgba<order>(texel);
                } else if constexpr (shade == Shade::Flat) {
                    pixel = fadeOnly
                                ? out.template FromRgba<order>(texel)
                                : out.template Pack<order>(Multiply(texel & 255, flatR),
                                                           Multiply((texel >> 8) & 255, flatG),
                                                           Multiply((texel >> 16) & 255, flatB));
                    alpha = Multiply(alpha, flatA);
                } else {
                    pixel = out.template Pack<order>(Multiply(texel & 255, byte(r)),
                                                     Multiply((texel >> 8) & 255, byte(g)),
                                                     Multiply((texel >> 16) & 255, byte(b)));
                    alpha = Multiply(alpha, byte(a));
                }
            } else if constexpr (shade == Shade::Smooth) {
                pixel = out.template Pack<order>(byte(r), byte(g), byte(b));
                alpha = byte(a);
            } else {
                pixel = flatPixel;
                alpha = flatA;
            }
            if constexpr (shade == Shade::Smooth) {
                r += planeR.perX;
                g += planeG.perX;
                b += planeB.perX;
                a += planeA.perX;
            }
            // The alpha byte of `pixel` is 255, so blending gives the usual
            // a + d.a * (1 - a) there.
            if (alpha == 255)
                row[x] = pixel;
            else if (alpha > 0)
                row[x] = Over(pixel, row[x], alpha);
        }
    }
}
