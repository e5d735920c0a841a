#include "engine/render/FrameRecord.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/ChangedRegion.h"

namespace {
// A 64-bit hash of some bytes, eight at a time.
std::uint64_t Mix(std::uint64_t hash, const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes + i, std::min<size_t>(8, size - i));
        hash = (hash ^ word) * 0x100000001b3ull;
        hash ^= hash >> 29;
    }
    return hash;
}

// The pixels a set of corners can touch: a pixel is drawn when its centre
// is inside, so the rounded-out box, one pixel wider each way, holds them.
PixelRect BoundsOf(const Vertex* const* corners, int count) {
    float left = corners[0]->position.x, right = left;
    float top = corners[0]->position.y, bottom = top;
    for (int i = 1; i < count; ++i) {
        left = std::min(left, corners[i]->position.x);
        right = std::max(right, corners[i]->position.x);
        top = std::min(top, corners[i]->position.y);
        bottom = std::max(bottom, corners[i]->position.y);
    }
    // A broken corner (NaN, far off) marks nothing; the rasterizer drops it too.
    constexpr float farthest = 1 << 20;
    for (float v : {left, right, top, bottom})
        if (!(std::abs(v) < farthest)) return {};
    const int x = static_cast<int>(std::floor(left)) - 1, y = static_cast<int>(std::floor(top)) - 1;
    return {x, y, static_cast<int>(std::ceil(right)) + 2 - x,
            static_cast<int>(std::ceil(bottom)) + 2 - y};
}

PixelRect Union(const PixelRect& a, const PixelRect& b) {
    if (a.w <= 0 || a.h <= 0) return b;
    if (b.w <= 0 || b.h <= 0) return a;
    const int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.w, b.x + b.w) - x, std::max(a.y + a.h, b.y + b.h) - y};
}

// Calls a function with the corners of each triangle of a call.
template <class Visit>
void ForEachTriangle(std::span<const Vertex> v, std::span<const int> index, Visit visit) {
    const int n = static_cast<int>(v.size());
    if (index.empty()) {
        for (int i = 0; i + 2 < n; i += 3) {
            const Vertex* corners[3] = {&v[i], &v[i + 1], &v[i + 2]};
            visit(corners);
        }
        return;
    }
    for (size_t i = 0; i + 2 < index.size(); i += 3) {
        const int a = index[i], b = index[i + 1], c = index[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
        const Vertex* corners[3] = {&v[a], &v[b], &v[c]};
        visit(corners);
    }
}
} // namespace

void FrameRecord::Clear() {
    calls.clear();
    vertices.clear();
    indices.clear();
}

void FrameRecord::Add(const SDL_Surface* picture, std::uint64_t pictureId,
                      std::span<const Vertex> v, std::span<const int> index) {
    Call call{picture,
              0,
              {},
              static_cast<int>(vertices.size()),
              static_cast<int>(v.size()),
              static_cast<int>(indices.size()),
              static_cast<int>(index.size())};
    vertices.insert(vertices.end(), v.begin(), v.end());
    indices.insert(indices.end(), index.begin(), index.end());
    std::uint64_t key = Mix(0xcbf29ce484222325ull, &pictureId, sizeof pictureId);
    key = Mix(key, v.data(), v.size_bytes());
    call.key = Mix(key, index.data(), index.size_bytes());
    ForEachTriangle(v, index, [&](const Vertex* const(&corners)[3]) {
        call.bounds = Union(call.bounds, BoundsOf(corners, 3));
    });
    calls.push_back(call);
}

std::span<const Vertex> FrameRecord::VerticesOf(const Call& call) const {
    return {vertices.data() + call.firstVertex, static_cast<size_t>(call.vertexCount)};
}

std::span<const int> FrameRecord::IndicesOf(const Call& call) const {
    return {indices.data() + call.firstIndex, static_cast<size_t>(call.indexCount)};
}

void FrameRecord::MarkCall(const Call& call, ChangedRegion& region) const {
    ForEachTriangle(VerticesOf(call), IndicesOf(call),
                    [&](const Vertex* const(&corners)[3]) { region.Mark(BoundsOf(corners, 3)); });
}

void FrameRecord::MarkChanges(const FrameRecord& previous, ChangedRegion& region) {
    // The previous frame's calls sorted by key, then by drawing order; each
    // run of one key is matched from its start, `used` of it counted at the
    // run's first entry.
    earlier.clear();
    for (int i = 0; i < static_cast<int>(previous.calls.size()); ++i)
        earlier.push_back({previous.calls[i].key, i});
    std::sort(earlier.begin(), earlier.end());
    used.assign(earlier.size(), 0);
    matched.assign(previous.calls.size(), false);
    // The latest place in the previous frame of a call matched so far: a call
    // matched before it was drawn before something it is now drawn after.
    int latest = -1;
    for (const Call& call : calls) {
        const auto run = std::lower_bound(earlier.begin(), earlier.end(),
                                          std::pair<std::uint64_t, int>{call.key, -1});
        const size_t first = static_cast<size_t>(run - earlier.begin());
        const size_t next = run == earlier.end() ? first : first + used[first];
        if (next >= earlier.size() || earlier[next].first != call.key) {
            MarkCall(call, region);
            continue;
        }
        ++used[first];
        const int was = earlier[next].second;
        matched[was] = true;
        if (was < latest) MarkCall(call, region);
        latest = std::max(latest, was);
    }
    for (size_t i = 0; i < matched.size(); ++i)
        if (!matched[i]) previous.MarkCall(previous.calls[i], region);
}

int FrameRecord::SameStartAs(const FrameRecord& previous) const {
    const size_t most = std::min(calls.size(), previous.calls.size());
    size_t same = 0;
    while (same < most && calls[same].key == previous.calls[same].key)
        ++same;
    return static_cast<int>(same);
}
