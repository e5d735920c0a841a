#pragma once
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/render/Graphics.h"

class ChangedRegion;
struct SDL_Surface;

// The triangles of one frame, in the order drawn, kept so that the next
// frame can be compared with them and only the places that differ redrawn.
class FrameRecord {
  public:
    struct Call {
        const SDL_Surface* picture; // null for flat colour
        std::uint64_t key;          // the picture's id, the vertices and the indices
        PixelRect bounds;           // every pixel its triangles can touch
        int firstVertex, vertexCount, firstIndex, indexCount;
    };

    void Clear();
    // Triangles as Graphics draws them: by index, or consecutive triples when
    // there are no indices. `pictureId` tells pictures apart across frames.
    void Add(const SDL_Surface* picture, std::uint64_t pictureId, std::span<const Vertex> vertices,
             std::span<const int> indices);
    const std::vector<Call>& Calls() const { return calls; }
    std::span<const Vertex> VerticesOf(const Call& call) const;
    std::span<const int> IndicesOf(const Call& call) const;
    // Marks where this frame differs from `previous`: each call that is new,
    // gone, or now drawn before one it used to be drawn after, triangle by
    // triangle, so a scattered batch marks only its pieces.
    void MarkChanges(const FrameRecord& previous, ChangedRegion& region);
    // How many of this frame's first calls are the same as `previous`'s.
    int SameStartAs(const FrameRecord& previous) const;

  private:
    void MarkCall(const Call& call, ChangedRegion& region) const;

    std::vector<Call> calls;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    // MarkChanges' working lists, kept for their storage.
    std::vector<std::pair<std::uint64_t, int>> earlier; // key, place in the previous frame
    std::vector<int> used;
    std::vector<bool> matched;
};
