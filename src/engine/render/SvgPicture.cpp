/*
 * Paints SVG text into RGBA surfaces of an exact pixel size, whole or cut into horizontal bands.
 * Paint reads the file, asks BandCount how many bands suit the size, and lets ReadView decide
 * whether the drawing can be cut. If so, PaintInBands submits one job per band to the PaintQueue,
 * each painting a copy of the text whose root tag BandText has rewritten, and then copies the
 * results into one surface from the top down. Otherwise PaintText paints the text in one go.
 * Surfaces are handed on by ownership, and null means failure.
 */
#include "engine/render/SvgPicture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "engine/render/PaintQueue.h"

namespace {

constexpr int bandPixels = 128 * 1024; // about what one band paints
constexpr int maxBands = 12;
constexpr int minBandRows = 32;

// Where ` name="` starts in the tag (after any white space), or npos.
size_t AttributeAt(const std::string& tag, const std::string& name) {
    // A match counts only after white space, so looking for width passes over stroke-width="2",
    // where the character before the match is a dash.
    const std::string key = name + "=\"";
    for (size_t at = tag.find(key); at != std::string::npos; at = tag.find(key, at + 1))
        if (at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]))) return at;
    return std::string::npos;
}

// The text of an attribute's value; false when the tag has none.
bool Attribute(const std::string& tag, const std::string& name, std::string& value) {
    const size_t at = AttributeAt(tag, name);
    if (at == std::string::npos) return false;
    // The 2 skips the equals sign and the opening quote.
    const size_t start = at + name.size() + 2;
    const size_t close = tag.find('"', start);
    if (close == std::string::npos) return false;
    value = tag.substr(start, close - start);
    return true;
}

// A size in pixels: a plain number or one in px, at least 1.
bool Pixels(const std::string& value, double& out) {
    char* end = nullptr;
    out = std::strtod(value.c_str(), &end);
    // When strtod reads no number it leaves end at the start of the text. Any unit but px is
    // refused, so "50%" and "12pt" both give false.
    return end != value.c_str() && (*end == '\0' || std::string(end) == "px") && out >= 1;
}

// The root element's tag, from "<svg" to its closing '>' (left out).
bool RootTag(const std::string& text, size_t& begin, size_t& end) {
    begin = text.find("<svg");
    end = begin == std::string::npos ? begin : text.find('>', begin);
    return end != std::string::npos;
}

// What the root element says of its drawing: its size and the view box
// shown in it.
struct View {
    size_t tagBegin = 0, tagEnd = 0;
    std::string tag;
    double width = 0, height = 0;
    double box[4] = {0, 0, 0, 0}; // x, y, width, height
};

// False when the drawing cannot be cut in bands: no declared size, a view box
// that cannot be read, or one whose proportions differ from the size's, which
// would shift the drawing inside each band.
bool ReadView(const std::string& text, View& view) {
    if (!RootTag(text, view.tagBegin, view.tagEnd)) return false;
    view.tag = text.substr(view.tagBegin, view.tagEnd - view.tagBegin);
    std::string width, height, box;
    if (!Attribute(view.tag, "width", width) || !Attribute(view.tag, "height", height) ||
        !Pixels(width, view.width) || !Pixels(height, view.height))
        return false;
    // Without a view box one drawing unit is one declared pixel, so the box is the declared size
    // from the origin.
    if (!Attribute(view.tag, "viewBox", box)) {
        view.box[2] = view.width;
        view.box[3] = view.height;
        return true;
    }
    // strtod skips leading spaces but stops at a comma, so "0,0,400,200" has to become "0 0 400
    // 200" first.
    for (char& c : box)
        if (c == ',') c = ' ';
    const char* at = box.c_str();
    for (double& value : view.box) {
        char* end = nullptr;
        value = std::strtod(at, &end);
        if (end == at) return false;
        at = end;
    }
    if (view.box[2] <= 0 || view.box[3] <= 0) return false;
    // A 200x100 drawing with a 400x200 box gives 2 / 2 = 1 and passes; with a 100x100 box it gives
    // 1 / 2 = 0.5 and is painted whole. The tolerance absorbs rounding in the division.
    const double proportions = (view.box[2] / view.box[3]) / (view.width / view.height);
    return std::abs(proportions - 1) < 1e-6;
}

// The drawing's text with a root element that shows only rows `top` to
// `top + rows` of a picture `height` rows high.
std::string BandText(const std::string& text, const View& view, int top, int rows, int height) {
    // The old size and view box are cut out before the new ones go in, since an attribute may
    // stand only once in a tag.
    std::string tag = view.tag;
    for (const char* name : {"width", "height", "viewBox"}) {
        const size_t at = AttributeAt(tag, name);
        if (at == std::string::npos) continue;
        const size_t close = tag.find('"', at + std::char_traits<char>::length(name) + 2);
        tag.erase(at, close + 1 - at);
    }
    // Height and view box shrink by the same share, so the scale stays that of the whole picture.
    // For a 200x100 drawing with box 0 0 400 200, rows 250 to 500 of 1000 give share 0.25, height
    // 25 and box 0 50 400 50.
    const double share = static_cast<double>(rows) / height;
    char attributes[256];
    std::snprintf(attributes, sizeof attributes,
                  " width=\"%.9g\" height=\"%.9g\" viewBox=\"%.9g %.9g %.9g %.9g\"", view.width,
                  view.height * share, view.box[0], view.box[1] + view.box[3] * top / height,
                  view.box[2], view.box[3] * share);
    tag.insert(4, attributes); // after "<svg"
    return text.substr(0, view.tagBegin) + tag + text.substr(view.tagEnd);
}

// The stream reads the text in place without copying it, so the text must stay alive until the
// load returns. The loader leaves the stream open, hence the close here.
SDL_Surface* PaintText(const std::string& text, int width, int height) {
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    if (!rw) return nullptr;
    SDL_Surface* painted = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
    return SvgPicture::ToSize(painted, width, height);
}

SDL_Surface* PaintInBands(const std::string& text, const View& view, int width, int height,
                          int bands) {
    std::vector<std::shared_ptr<PaintJob>> jobs;
    for (int i = 0; i < bands; ++i) {
        // Each band ends where the next begins, whatever the remainder: 100 rows in 3 bands start
        // at 0, 33 and 66 and hold 33, 33 and 34 rows.
        const int top = height * i / bands;
        const int rows = height * (i + 1) / bands - top;
        jobs.push_back(
            PaintQueue::SubmitPart([band = BandText(text, view, top, rows, height), width, rows] {
                // The job owns its band's text through the capture, so it does not lean on this
                // function's variables.
                return PaintText(band, width, rows);
            }));
    }
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    for (int i = 0; i < bands; ++i) {
        SDL_Surface* band = jobs[static_cast<size_t>(i)]->Take();
        if (!band || !out) {
            // Band i has been taken already and is freed below; the later jobs will not be taken,
            // so they are dropped.
            for (size_t j = static_cast<size_t>(i) + 1; j < jobs.size(); ++j)
                jobs[j]->Drop();
            if (band) SDL_FreeSurface(band);
            if (out) SDL_FreeSurface(out);
            return nullptr;
        }
        SDL_Rect at{0, height * i / bands, width, band->h};
        // Without blending the pixels are copied with their alpha as it is; blending onto the
        // clear surface would darken the colours of translucent pixels.
        SDL_SetSurfaceBlendMode(band, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(band, nullptr, out, &at);
        SDL_FreeSurface(band);
    }
    return out;
}

} // namespace

namespace SvgPicture {

// Looks only at the first 4096 bytes, so the root tag must end within them. A file that cannot be
// opened leaves the head empty and gives false, with width and height untouched.
bool DeclaredSize(const std::string& file, int& width, int& height) {
    std::ifstream in(file, std::ios::binary);
    std::string head(4096, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<size_t>(in.gcount()));
    size_t begin = 0, end = 0;
    if (!RootTag(head, begin, end)) return false;
    const std::string tag = head.substr(begin, end - begin);
    std::string w, h;
    double x = 0, y = 0;
    if (!Attribute(tag, "width", w) || !Attribute(tag, "height", h) || !Pixels(w, x) ||
        !Pixels(h, y))
        return false;
    width = static_cast<int>(std::lround(x));
    height = static_cast<int>(std::lround(y));
    return true;
}

// The smaller of two limits wins, by area and by rows, kept within 1 and maxBands. 1920x1080 gives
// 15 by area and 33 by rows, cut to 12; 1000x300 gives 2 by area and 9 by rows, so 2. The product
// is taken in long long so that large sizes do not overflow an int.
int BandCount(int width, int height) {
    const long long pixels = static_cast<long long>(width) * height;
    return static_cast<int>(std::clamp<long long>(
        std::min<long long>(pixels / bandPixels, height / minBandRows), 1, maxBands));
}

SDL_Surface* Paint(const std::string& file, int width, int height) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const int bands = BandCount(width, height);
    View view;
    if (bands > 1 && ReadView(text, view)) return PaintInBands(text, view, width, height, bands);
    return PaintText(text, width, height);
}

// Takes over the surface passed in: it comes back itself when the size already fits, and is freed
// otherwise, even if the new one cannot be made. Callers must go on with the returned pointer
// only.
SDL_Surface* ToSize(SDL_Surface* painted, int w, int h) {
    if (!painted || (painted->w == w && painted->h == h)) return painted;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (out) {
        SDL_FillRect(out, nullptr, 0);
        SDL_SetSurfaceBlendMode(painted, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(painted, nullptr, out, nullptr);
    }
    SDL_FreeSurface(painted);
    return out;
}

} // namespace SvgPicture
