/*
 * Computes coefficients for second-order high-pass and band-pass filters and runs samples through
 * them one at a time, each output depending on the last two inputs and outputs.
 */
#include "synth/Biquad.h"

#include <cmath>
#include <numbers>

namespace synth {
namespace {

struct Angle {
    double cosine, alpha;
};

Angle AngleOf(double frequency, double q, int sampleRate) {
    const double w = 2 * std::numbers::pi * frequency / sampleRate;
    return {std::cos(w), std::sin(w) / (2 * q)};
}

} // namespace

// Dividing by a0 here lets Process leave that factor out.
Biquad::Biquad(double b0_, double b1_, double b2_, double a0, double a1_, double a2_)
    : b0(b0_ / a0), b1(b1_ / a0), b2(b2_ / a0), a1(a1_ / a0), a2(a2_ / a0) {}

Biquad Biquad::HighPass(double frequency, double q, int sampleRate) {
    const auto [c, alpha] = AngleOf(frequency, q, sampleRate);
    // The three b terms add up to zero, so a constant input fades to nothing.
    return {(1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha};
}

Biquad Biquad::BandPass(double frequency, double q, int sampleRate) {
    const auto [c, alpha] = AngleOf(frequency, q, sampleRate);
    return {alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha}; // 0 dB at the centre
}

void Biquad::Retune(const Biquad& other) {
    b0 = other.b0;
    b1 = other.b1;
    b2 = other.b2;
    a1 = other.a1;
    a2 = other.a2;
}

float Biquad::Process(float input) {
    const double output = b0 * input + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    // The older values must move on before the newer ones are overwritten.
    x2 = x1;
    x1 = input;
    y2 = y1;
    y1 = output;
    return static_cast<float>(output);
}

} // namespace synth
