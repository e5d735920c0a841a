#include "engine/render/Backdrop.h"

#include <SDL.h>

#include <cstring>

#include "engine/render/FrameRecord.h"
#include "engine/render/SoftwareRasterizer.h"

namespace {
// Frames the unchanged part must keep its length before the backdrop is
// drawn again for it: drawing it costs about one whole frame, so a part
// that changes every other frame is left alone.
constexpr int settleFrames = 4;
} // namespace

Backdrop::Backdrop(const SDL_Surface* frame)
    : width(frame->w), height(frame->h), format(frame->format->format) {}

Backdrop::~Backdrop() {
    rasterizer.reset();
    SDL_FreeSurface(pixels);
}

int Backdrop::Prepare(const FrameRecord& frame, int unchanged, std::uint32_t background) {
    if (!Holds(frame)) keys.clear();
    steadyFrames = unchanged == steadyLength ? steadyFrames + 1 : 0;
    steadyLength = unchanged;
    // Worth drawing only under something that moves, and only to hold more.
    const int calls = static_cast<int>(frame.Calls().size());
    if (steadyFrames >= settleFrames && unchanged < calls &&
        unchanged > static_cast<int>(keys.size()))
        Draw(frame, unchanged, background);
    return static_cast<int>(keys.size());
}

void Backdrop::Forget() {
    keys.clear();
    steadyLength = -1;
    steadyFrames = 0;
}

bool Backdrop::Holds(const FrameRecord& frame) const {
    const auto& calls = frame.Calls();
    if (keys.empty() || calls.size() < keys.size()) return false;
    for (size_t i = 0; i < keys.size(); ++i)
        if (calls[i].key != keys[i]) return false;
    return true;
}

void Backdrop::Draw(const FrameRecord& frame, int calls, std::uint32_t background) {
    if (!pixels) {
        pixels = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format);
        if (!pixels) return;
        rasterizer = std::make_unique<SoftwareRasterizer>(pixels);
    }
    SDL_FillRect(pixels, nullptr, background);
    keys.clear();
    for (int i = 0; i < calls; ++i) {
        const FrameRecord::Call& call = frame.Calls()[i];
        rasterizer->DrawTriangles(call.picture, frame.VerticesOf(call), frame.IndicesOf(call));
        keys.push_back(call.key);
    }
}

void Backdrop::CopyTo(SDL_Surface* frame, const PixelRect& rect) const {
    const auto* from =
        static_cast<const Uint8*>(pixels->pixels) + rect.y * pixels->pitch + rect.x * 4;
    auto* to = static_cast<Uint8*>(frame->pixels) + rect.y * frame->pitch + rect.x * 4;
    for (int row = 0; row < rect.h; ++row)
        std::memcpy(to + row * frame->pitch, from + row * pixels->pitch,
                    static_cast<size_t>(rect.w) * 4);
}
