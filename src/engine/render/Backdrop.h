#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

class FrameRecord;
class SoftwareRasterizer;
struct SDL_Surface;

// The first calls of the frames, drawn once and kept while they stay the
// same: a redrawn place then starts from a copy of them instead of drawing
// them again. An avatar breathing in front of a still landscape would
// otherwise have the landscape drawn again under it in every frame.
class Backdrop {
  public:
    // For frames of this size and pixel format.
    explicit Backdrop(const SDL_Surface* frame);
    ~Backdrop();
    Backdrop(const Backdrop&) = delete;
    Backdrop& operator=(const Backdrop&) = delete;

    // For a recorded frame whose first `unchanged` calls are the same as the
    // last frame's: how many of its first calls the backdrop holds (0 for
    // none), drawn over `background`. Once the unchanged part has kept one
    // length for a few frames, the backdrop is drawn again to hold it all.
    int Prepare(const FrameRecord& frame, int unchanged, std::uint32_t background);
    // The backdrop no longer matches any frame: the look (background or
    // grade) changed.
    void Forget();
    // Copies a rectangle of the backdrop (inside the frame) into `frame`.
    void CopyTo(SDL_Surface* frame, const PixelRect& rect) const;

  private:
    bool Holds(const FrameRecord& frame) const;
    void Draw(const FrameRecord& frame, int calls, std::uint32_t background);

    int width, height;
    std::uint32_t format;
    SDL_Surface* pixels = nullptr; // made when first drawn
    std::unique_ptr<SoftwareRasterizer> rasterizer;
    std::vector<std::uint64_t> keys; // of the calls held, in order
    int steadyLength = -1, steadyFrames = 0;
};
