/*
 * Holds an image as an RGBA32 surface and makes an SDL texture from it on demand. NativeFor caches
 * that copy for one renderer at a time; the surface is kept, so pixels can still be read and
 * uploaded again.
 */
#include "engine/Texture.h"

#include <SDL.h>

#include "engine/Graphics.h"

Texture::Texture(SDL_Surface* s, std::string name_) : surface(s), name(std::move(name_)) {
    // The texture owns the surface passed in, so the original is freed once converted. PixelAt
    // relies on this format for its four bytes in r, g, b, a order.
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surface);
        surface = converted;
    }
    if (surface) {
        width = surface->w;
        height = surface->h;
    }
}

Texture::~Texture() {
    ReleaseNative();
    if (surface) SDL_FreeSurface(surface);
}

std::shared_ptr<Texture> Texture::Filled(int w, int h, Color c, std::string name) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (s)
        SDL_FillRect(s, nullptr,
                     SDL_MapRGBA(s->format, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)));
    return std::make_shared<Texture>(s, std::move(name));
}

Color Texture::PixelAt(int x, int y) const {
    if (!surface || x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    // Rows are pitch bytes apart, which may be more than width * 4 because of padding.
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    const Uint8* p = row + x * 4;
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

SDL_Texture* Texture::NativeFor(SDL_Renderer* renderer) {
    // A new renderer can get the address of a destroyed one, so the pointer alone does not prove
    // the copy is still valid; the serial tells them apart.
    const std::uint64_t serial = Graphics::SerialOf(renderer);
    if (native && nativeOwner == renderer && nativeSerial == serial) return native;
    // Has to come before nativeSerial is overwritten, because the release checks the old copy's
    // serial.
    ReleaseNative();
    native = surface ? SDL_CreateTextureFromSurface(renderer, surface) : nullptr;
    nativeOwner = renderer;
    nativeSerial = serial;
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
