#include "engine/render/ColorGrade.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/render/Graphics.h"

namespace {
// The brightness weights, in 256ths.
constexpr int lumaRed = 77, lumaGreen = 150, lumaBlue = 29;
} // namespace

void ColorGrade::Apply(std::uint8_t* rgba, int width, int height, int pitch) const {
    // Each channel moves away from the pixel's luma by the saturation,
    // c' = (c * s + luma * (1 - s)), in 8.8 fixed point as two table reads;
    // then the warm balance and the clamp to 0..255 through one table per
    // channel, indexed from the lowest c' can reach.
    const int s = static_cast<int>(std::lround(std::max(saturation, 0.0f) * 256));
    int ofChannel[256], ofLuma[256];
    for (int v = 0; v < 256; ++v) {
        ofChannel[v] = v * s;
        ofLuma[v] = v * (256 - s);
    }
    const int lowest = std::min(0, ofLuma[255] >> 8), highest = std::max(255, ofChannel[255] >> 8);
    const float gains[3] = {1 + warmth, 1 + warmth * 0.25f, 1 - warmth};
    std::vector<std::uint8_t> finish[3];
    for (int ch = 0; ch < 3; ++ch)
        for (int c = lowest; c <= highest; ++c)
            finish[ch].push_back(static_cast<std::uint8_t>(
                std::clamp(std::lround(std::clamp(c, 0, 255) * gains[ch]), 0L, 255L)));

    // Runs of one colour (backgrounds, panels) are graded once.
    std::uint32_t lastIn = 0, lastOut = 0;
    bool haveLast = false;
    for (int y = 0; y < height; ++y) {
        std::uint8_t* p = rgba + static_cast<std::ptrdiff_t>(y) * pitch;
        for (int x = 0; x < width; ++x, p += 4) {
            std::uint32_t in;
            std::memcpy(&in, p, 4);
            if (haveLast && in == lastIn) {
                std::memcpy(p, &lastOut, 4);
                continue;
            }
            const int r = p[0], g = p[1], b = p[2];
            const int luma = ofLuma[(lumaRed * r + lumaGreen * g + lumaBlue * b) >> 8];
            p[0] = finish[0][((ofChannel[r] + luma) >> 8) - lowest];
            p[1] = finish[1][((ofChannel[g] + luma) >> 8) - lowest];
            p[2] = finish[2][((ofChannel[b] + luma) >> 8) - lowest];
            lastIn = in;
            std::memcpy(&lastOut, p, 4);
            haveLast = true;
        }
    }
}

Color ColorGrade::Apply(Color c) const {
    // The same steps as for a pixel, on the colour's bytes, so that a flat
    // colour comes out as its pixels would.
    const int s = static_cast<int>(std::lround(std::max(saturation, 0.0f) * 256));
    const int r = ToByte(c.r), g = ToByte(c.g), b = ToByte(c.b);
    const int luma = ((lumaRed * r + lumaGreen * g + lumaBlue * b) >> 8) * (256 - s);
    auto channel = [&](int v, float gain) {
        const int moved = std::clamp((v * s + luma) >> 8, 0, 255);
        return std::clamp(std::lround(moved * gain), 0L, 255L) / 255.0f;
    };
    return {channel(r, 1 + warmth), channel(g, 1 + warmth * 0.25f), channel(b, 1 - warmth), c.a};
}

Color ColorGrade::ApplyToTint(Color tint) const {
    // The grade is linear up to its clamps, so grade(tint x picture) is about
    // grade(tint) x grade(picture) / grade(white), channel by channel.
    const Color graded = Apply(tint), white = Apply(Color(1, 1, 1, 1));
    auto ratio = [](float v, float w) { return w > 0 ? std::min(v / w, 1.0f) : 0.0f; };
    return {ratio(graded.r, white.r), ratio(graded.g, white.g), ratio(graded.b, white.b), tint.a};
}
