/*
 * Opens fonts through SDL_ttf and paints text with them in white. Get hands out shared fonts from
 * a cache, and Render wraps the surface from Paint in a Texture together with a function that can
 * paint it again. A font that failed to open is still an object, with a null handle that gives
 * null pictures and zero sizes.
 */
#include "engine/render/Font.h"

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <utility>

#include "engine/core/AssetFolder.h"
#include "engine/core/Log.h"

namespace {
// The font file: one under assets/fonts/ wins over the system's Andika.
std::string FontFile(bool bold) {
    const std::string name = bold ? "Andika-Bold.ttf" : "Andika-Regular.ttf";
    const std::string own = AssetFolder::Path("fonts/" + name);
    if (std::filesystem::exists(own)) return own;
    return "/usr/share/fonts/truetype/andika/" + name;
}

bool StartTtf() {
    // The static runs the start once and keeps its result, so a failure is logged once and not
    // tried again.
    static const bool started = [] {
        if (TTF_WasInit() || TTF_Init() == 0) return true;
        Log::Error(std::string("Could not start the font library: ") + TTF_GetError());
        return false;
    }();
    return started;
}

TTF_Font* Ttf(void* font) {
    return static_cast<TTF_Font*>(font);
}

// Loaded fonts by pixel size and boldness.
std::map<std::pair<int, bool>, std::shared_ptr<Font>>& Fonts() {
    static std::map<std::pair<int, bool>, std::shared_ptr<Font>> fonts;
    return fonts;
}
} // namespace

std::shared_ptr<Font> Font::Get(int pixelSize, bool bold) {
    pixelSize = std::max(pixelSize, 1);
    // For a new size and weight this inserts an empty entry, which the reference fills further
    // down.
    auto& font = Fonts()[{pixelSize, bold}];
    if (font) return font;
    TTF_Font* ttf = nullptr;
    if (StartTtf()) {
        const std::string file = FontFile(bold);
        // At the library's 72 dots per inch a point is a pixel.
        ttf = TTF_OpenFont(file.c_str(), pixelSize);
        if (!ttf) Log::Error("Could not open the font " + file + ": " + TTF_GetError());
    }
    // Stored even when opening failed, so a missing file is logged once for its size and weight
    // until Clear, not at each call.
    font.reset(new Font(ttf, pixelSize, bold));
    return font;
}

void Font::Clear() {
    Fonts().clear();
}

Font::Font(void* ttf_, int size, bool bold_) : ttf(ttf_), pixelSize(size), bold(bold_) {}

Font::~Font() {
    if (ttf) TTF_CloseFont(Ttf(ttf));
}

std::shared_ptr<Texture> Font::Render(const std::string& utf8, int wrapWidth,
                                      TextAlign align) const {
    SDL_Surface* first = Paint(utf8, wrapWidth, align);
    if (!first) return nullptr;
    // Painted again, after a grade, with the font of the same size and weight.
    const int size = pixelSize;
    const bool heavy = bold;
    // The function holds copies and not this font, so the texture may outlive it: Get finds the
    // font again or reopens it after a Clear.
    return std::make_shared<Texture>(
        first, [=] { return Font::Get(size, heavy)->Paint(utf8, wrapWidth, align); }, utf8);
}

SDL_Surface* Font::Paint(const std::string& utf8, int wrapWidth, TextAlign align) const {
    if (!ttf || utf8.empty()) return nullptr;
    // The alignment is a setting of the shared font, so it is set before each painting; otherwise
    // the last text's would remain.
    TTF_SetFontWrappedAlign(Ttf(ttf), align == TextAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                      : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                  : TTF_WRAPPED_ALIGN_LEFT);
    // A negative width counts as 0, with which lines break only at newlines.
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(Ttf(ttf), utf8.c_str(), SDL_Color{255, 255, 255, 255},
                                       static_cast<Uint32>(std::max(wrapWidth, 0)));
    if (!surface) Log::Error("Could not draw the text \"" + utf8 + "\": " + TTF_GetError());
    return surface;
}

Vector2 Font::Measure(const std::string& utf8) const {
    int w = 0, h = 0;
    if (ttf) TTF_SizeUTF8(Ttf(ttf), utf8.c_str(), &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}
