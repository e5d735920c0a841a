#include "engine/render/Assets.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <utility>

#include "engine/core/AssetFolder.h"
#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/render/SvgPicture.h"

namespace {
// Pictures in use, by file (and scale) and by letter: a picture is shared
// while something draws it and released with the last scene that does.
std::map<std::string, std::weak_ptr<Texture>> textures;
std::map<std::pair<std::string, int>, std::weak_ptr<Texture>> letters;

std::shared_ptr<Texture> Placeholder(const std::string& what) {
    return Texture::Filled(16, 16, Color(1, 0, 1), "missing " + what);
}

bool IsSvg(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return extension == ".svg";
}

// An SVG at its own size, or scaled (the first reading gives the size).
SDL_Surface* LoadSvg(const std::string& file, float scale) {
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) return nullptr;
    SDL_Surface* surface = IMG_LoadSVG_RW(rw);
    if (surface && scale != 1) {
        const int w = std::max(1, static_cast<int>(std::lround(surface->w * scale)));
        const int h = std::max(1, static_cast<int>(std::lround(surface->h * scale)));
        SDL_FreeSurface(surface);
        SDL_RWseek(rw, 0, RW_SEEK_SET);
        surface = SvgPicture::ToSize(IMG_LoadSizedSVG_RW(rw, w, h), w, h);
    }
    SDL_RWclose(rw);
    return surface;
}

// The text's picture (RGBA32, taken) cut down to its ink, with `margin`
// clear pixels round it.
SDL_Surface* CropToInk(SDL_Surface* picture, int margin) {
    int left = picture->w, top = picture->h, right = -1, bottom = -1;
    for (int y = 0; y < picture->h; ++y) {
        const auto* row = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch;
        for (int x = 0; x < picture->w; ++x)
            if (row[x * 4 + 3] > 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    const SDL_Rect ink =
        right < 0 ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{left, top, right - left + 1, bottom - top + 1};
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, ink.w + 2 * margin, ink.h + 2 * margin, 32,
                                                      SDL_PIXELFORMAT_RGBA32);
    if (out) {
        SDL_FillRect(out, nullptr, 0);
        SDL_Rect at{margin, margin, ink.w, ink.h};
        SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
        if (ink.w > 0) SDL_BlitSurface(picture, &ink, out, &at);
    }
    SDL_FreeSurface(picture);
    return out;
}

// One letter in white at a pixel size, cropped to its ink; null when the
// font cannot draw it.
SDL_Surface* PaintLetter(const std::string& letter, int pixelSize) {
    SDL_Surface* text = Font::Get(pixelSize)->Paint(letter);
    if (text && text->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(text, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(text);
        text = converted;
    }
    return text ? CropToInk(text, std::max(2, pixelSize / 20)) : nullptr;
}

std::string Utf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}
} // namespace

std::shared_ptr<Texture> Assets::LoadTexture(const std::string& relativePath, float svgScale) {
    const bool svg = IsSvg(relativePath);
    const float scale = svg && svgScale > 0 ? svgScale : 1;
    const std::string key = svg ? relativePath + "@" + std::to_string(scale) : relativePath;
    auto& cached = textures[key];
    if (auto loaded = cached.lock()) return loaded;
    std::shared_ptr<Texture> texture;
    const std::string file = AssetFolder::Path(relativePath);
    int w = 0, h = 0;
    if (svg && SvgPicture::DeclaredSize(file, w, h)) {
        // Painted on the paint queue while the scene goes on being built.
        w = std::max(1, static_cast<int>(std::lround(w * scale)));
        h = std::max(1, static_cast<int>(std::lround(h * scale)));
        texture = std::make_shared<Texture>(
            w, h,
            [file, w, h]() -> SDL_Surface* {
                SDL_Surface* painted = SvgPicture::Paint(file, w, h);
                if (!painted) Log::Warn("Could not paint the picture " + file);
                return painted;
            },
            relativePath);
        cached = texture;
        return texture;
    }
    const Texture::Painter paint = [file, svg, scale] {
        return svg ? LoadSvg(file, scale) : IMG_Load(file.c_str());
    };
    SDL_Surface* surface = paint();
    if (surface && surface->w > 0 && surface->h > 0) {
        texture = std::make_shared<Texture>(surface, paint, relativePath);
    } else {
        if (surface) SDL_FreeSurface(surface);
        Log::Warn("Could not load the picture " + file + ": " + IMG_GetError());
        texture = Placeholder(relativePath);
    }
    cached = texture;
    return texture;
}

Vector2 Assets::PictureSize(const std::string& relativePath) {
    int w = 0, h = 0;
    if (IsSvg(relativePath) && SvgPicture::DeclaredSize(AssetFolder::Path(relativePath), w, h))
        return {static_cast<float>(w), static_cast<float>(h)};
    const auto picture = LoadTexture(relativePath);
    return {static_cast<float>(picture->Width()), static_cast<float>(picture->Height())};
}

void Assets::FinishPainting() {
    for (auto& [key, cached] : textures)
        if (auto texture = cached.lock()) texture->FinishPainting();
}

std::shared_ptr<Sprite> Assets::LoadSprite(const std::string& relativePath, float pixelsPerUnit,
                                           Vector2 pivot) {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = LoadTexture(relativePath);
    sprite->pixelsPerUnit = pixelsPerUnit;
    sprite->pivot = pivot;
    return sprite;
}

std::shared_ptr<Texture> Assets::LetterPicture(const std::string& letter, int pixelSize) {
    auto& cached = letters[{letter, pixelSize}];
    if (auto loaded = cached.lock()) return loaded;
    const std::string name = "letter " + letter + " " + std::to_string(pixelSize);
    SDL_Surface* ink = PaintLetter(letter, pixelSize);
    std::shared_ptr<Texture> picture =
        ink ? std::make_shared<Texture>(
                  ink, [letter, pixelSize] { return PaintLetter(letter, pixelSize); }, name)
            : Placeholder(name);
    cached = picture;
    return picture;
}

std::shared_ptr<Texture> Assets::LetterPicture(char32_t letter, int pixelSize) {
    return LetterPicture(Utf8(letter), pixelSize);
}

void Assets::Clear() {
    textures.clear();
    letters.clear();
}
