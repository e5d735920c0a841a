/*
 * Keeps a picture's pixels in memory as RGBA32 along with a renderer's copy of them, and brings
 * both to the colour grade asked for. Pixels come from a surface handed over or from a queued
 * painting job, which Ready collects on first need. Grading is done in place and pixelsIn records
 * which grade the surface holds, so MakePlain must undo it before plain pixels are read or another
 * grade is applied. NativeFor builds the renderer's copy through SurfaceIn and keeps it until the
 * renderer or the grade changes.
 */
#include "engine/render/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/PaintQueue.h"

namespace {
// Takes over the surface: it is returned as it is when already RGBA32, and otherwise freed in
// favour of the converted one. Null stays null.
SDL_Surface* AsRgba(SDL_Surface* surface) {
    if (!surface || surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    return converted;
}
std::atomic<int> liveTextures = 0;
// Raised before use, so the first texture gets id 1.
std::atomic<std::uint64_t> lastId = 0;
} // namespace

int Texture::LiveCount() {
    return liveTextures;
}

Texture::Texture(SDL_Surface* s, std::string name_)
    : surface(AsRgba(s)), name(std::move(name_)), id(++lastId) {
    ++liveTextures;
    // Size is read from the member, because the conversion may have freed the surface passed in.
    if (surface) {
        width = surface->w;
        height = surface->h;
    }
}

// The size is known before the pixels are. The job holds its own copy of the painter, while the
// member stays behind so that MakePlain can paint again.
Texture::Texture(int w, int h, Painter paint, std::string name_)
    : painting(PaintQueue::Submit([paint] { return AsRgba(paint()); })), surface(nullptr),
      painter(std::move(paint)), width(w), height(h), name(std::move(name_)), id(++lastId) {
    ++liveTextures;
}

Texture::Texture(SDL_Surface* s, Painter repaint, std::string name_)
    : Texture(s, std::move(name_)) {
    painter = std::move(repaint);
}

Texture::~Texture() {
    --liveTextures;
    ReleaseNative();
    // A job still held here was never collected, so its result is given up instead of taken.
    if (painting) painting->Drop();
    if (surface) SDL_FreeSurface(surface);
    if (plainCopy) SDL_FreeSurface(plainCopy);
}

// Takes over the painted surface and keeps the rule that pixels match the declared size: a failed
// or wrongly sized painting is replaced by a clear surface of width x height. Null comes back only
// if that surface cannot be made.
SDL_Surface* Texture::Adopt(SDL_Surface* painted) const {
    if (painted && (painted->w != width || painted->h != height)) {
        Log::Warn("The picture " + name + " was painted at " + std::to_string(painted->w) + "x" +
                  std::to_string(painted->h) + " instead of " + std::to_string(width) + "x" +
                  std::to_string(height) + "; it stays clear");
        SDL_FreeSurface(painted);
        painted = nullptr;
    }
    if (!painted) {
        painted = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        if (painted) SDL_FillRect(painted, nullptr, 0);
    }
    return painted;
}

void Texture::Ready() const {
    if (!painting) return;
    surface = Adopt(painting->Take());
    // Clearing the job makes later calls return at once, so its result is taken a single time.
    painting.reset();
}

void Texture::FinishPainting() const {
    Ready();
}

void Texture::MakePlain() const {
    if (pixelsIn.IsNeutral() || !surface) return;
    // Into the same surface, so that whoever holds it sees the plain pixels.
    SDL_Surface* from = plainCopy ? plainCopy : painter ? Adopt(AsRgba(painter())) : nullptr;
    if (from) {
        SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(from, nullptr, surface, nullptr);
        // This may be plainCopy itself, which is why the member is cleared right after.
        SDL_FreeSurface(from);
    }
    plainCopy = nullptr;
    pixelsIn = {};
}

// The texture still owns the surface returned, and a later SurfaceIn grades those same pixels in
// place.
SDL_Surface* Texture::Surface() const {
    Ready();
    MakePlain();
    return surface;
}

std::shared_ptr<Texture> Texture::Filled(int w, int h, Color c, std::string name) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (s)
        SDL_FillRect(s, nullptr,
                     SDL_MapRGBA(s->format, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)));
    return std::make_shared<Texture>(s, std::move(name));
}

// Works on a fresh copy of the plain pixels, so the source keeps its own and no grade is baked
// into the result.
std::shared_ptr<Texture> Texture::Tinted(const Texture& source, Color c, std::string name) {
    SDL_Surface* from = source.Surface();
    SDL_Surface* s = from ? SDL_ConvertSurfaceFormat(from, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (s) {
        // Factors stand in the byte order of an RGBA32 pixel, so i % 4 picks the channel. Adding
        // 127 rounds to the nearest: 200 by 128 is 25727 / 255 = 100, and a factor of 255 leaves
        // the byte unchanged.
        const Uint8 factor[4] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
        for (int y = 0; y < s->h; ++y) {
            auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch;
            for (int i = 0; i < s->w * 4; ++i)
                p[i] = static_cast<Uint8>((p[i] * factor[i % 4] + 127) / 255);
        }
    }
    return std::make_shared<Texture>(s, std::move(name));
}

// Finds the smallest rectangle holding every pixel that is not fully clear, and remembers it for
// later calls. Ink in columns 3 to 7 gives left 3 and width 7 + 1 - 3 = 5; a picture without ink
// leaves right at -1 and gives an empty rectangle.
PixelRect Texture::InkBounds() const {
    if (ink) return *ink;
    Ready();
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; surface && y < height; ++y) {
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < width; ++x)
            if (row[x * 4 + 3] != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
    }
    ink = right < 0 ? PixelRect{} : PixelRect{left, top, right + 1 - left, bottom + 1 - top};
    return *ink;
}

Color Texture::PixelAt(int x, int y) const {
    Surface();
    if (!surface || x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    const Uint8* p = row + x * 4;
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

SDL_Surface* Texture::SurfaceIn(const ColorGrade& grade) {
    Ready();
    if (!surface || grade == pixelsIn) return surface;
    // Back to plain first, or the new grade would be laid over the old one.
    MakePlain();
    if (grade.IsNeutral()) return surface;
    // A picture that cannot paint itself again keeps its plain pixels.
    if (!painter) {
        // With a painter this copy is not needed, as MakePlain paints the picture anew, which
        // saves holding the pixels twice.
        plainCopy = SDL_DuplicateSurface(surface);
        if (!plainCopy) return surface; // drawn plain rather than not at all
    }
    grade.Apply(static_cast<std::uint8_t*>(surface->pixels), surface->w, surface->h,
                surface->pitch);
    pixelsIn = grade;
    return surface;
}

SDL_Texture* Texture::NativeFor(SDL_Renderer* renderer, const ColorGrade& grade) {
    // A later renderer could sit at the address of a destroyed one, so the serial is compared as
    // well as the pointer.
    const std::uint64_t serial = Graphics::SerialOf(renderer);
    if (native && nativeOwner == renderer && nativeSerial == serial && nativeIn == grade)
        return native;
    ReleaseNative();
    SDL_Surface* pixels = SurfaceIn(grade);
    // SDL copies the pixels into the texture, so it stays valid when the surface is made plain
    // again. A failure leaves null, and the next call tries once more.
    native = pixels ? SDL_CreateTextureFromSurface(renderer, pixels) : nullptr;
    nativeOwner = renderer;
    nativeSerial = serial;
    nativeIn = grade;
    if (native) SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
    return native;
}

void Texture::ReleaseNative() {
    // A copy whose Graphics is gone may belong to a destroyed renderer, which
    // has freed it already; it is left to its renderer.
    if (native && Graphics::IsLive(nativeSerial)) SDL_DestroyTexture(native);
    native = nullptr;
    nativeOwner = nullptr;
}
