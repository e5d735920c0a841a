#include "engine/Texture.h"

#include <SDL.h>

Texture::Texture(SDL_Surface* s, std::string name_) : surface(s), name(std::move(name_)) {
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
    if (native) SDL_DestroyTexture(native);
    if (surface) SDL_FreeSurface(surface);
}

Color Texture::PixelAt(int x, int y) const {
    if (!surface || x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    const Uint8* p = row + x * 4;
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

SDL_Texture* Texture::NativeFor(SDL_Renderer* renderer) {
    if (native && nativeOwner == renderer) return native;
    if (native) SDL_DestroyTexture(native);
    native = surface ? SDL_CreateTextureFromSurface(renderer, surface) : nullptr;
    nativeOwner = renderer;
    if (native) SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
    return native;
}
