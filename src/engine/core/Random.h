#pragma once
#include <cstdint>
#include <random>

// The shared random source. `--seed N` seeds it so that a run can be repeated.
class Random {
  public:
    static void Seed(uint32_t seed) { Engine().seed(seed); }
    // Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive) {
        if (maxExclusive <= minInclusive) return minInclusive;
        return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Engine());
    }
    // Float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive) {
        if (maxInclusive <= minInclusive) return minInclusive;
        return std::uniform_real_distribution<float>(minInclusive, maxInclusive)(Engine());
    }
    // Float in [0, 1].
    static float Value() { return Range(0.0f, 1.0f); }

  private:
    static std::mt19937& Engine() {
        static std::mt19937 engine{std::random_device{}()};
        return engine;
    }
};
