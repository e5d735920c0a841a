#pragma once
#include <cstdint>

namespace synth {

// White noise from a fixed seed (xorshift32), so every render is the same.
class Noise {
  public:
    explicit Noise(std::uint32_t seed) : state(seed == 0 ? 1 : seed) {}

    // The next value, uniform in -1..1.
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }

  private:
    std::uint32_t state;
};

} // namespace synth
