#include "engine/fx/ColorGrading.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"

namespace {
// The grading works on the finished picture, so it goes after the interface.
constexpr int gradingDrawOrder = 200;

void GradeMainCamera(World&, Graphics& graphics) {
    Camera* camera = Camera::main;
    if (!camera) return;
    auto* grading = camera->gameObject->GetComponent<ColorGrading>();
    if (grading && grading->IsActiveAndEnabled()) grading->Apply(graphics);
}
} // namespace

void ColorGrading::Awake() {
    AddDrawPass(gradingDrawOrder, GradeMainCamera);
}

void ColorGrading::Apply(Graphics& graphics) const {
    graphics.EditFrame([this](std::uint8_t* rgba, int width, int height, int pitch) {
        Grade(rgba, width, height, pitch);
    });
}

void ColorGrading::Grade(std::uint8_t* rgba, int width, int height, int pitch) const {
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
            const int luma = ofLuma[(77 * r + 150 * g + 29 * b) >> 8];
            p[0] = finish[0][((ofChannel[r] + luma) >> 8) - lowest];
            p[1] = finish[1][((ofChannel[g] + luma) >> 8) - lowest];
            p[2] = finish[2][((ofChannel[b] + luma) >> 8) - lowest];
            lastIn = in;
            std::memcpy(&lastOut, p, 4);
            haveLast = true;
        }
    }
}
