#pragma once

namespace synth {

// A second-order filter (the usual audio biquad forms). A filter's
// coefficients may be changed between samples, for sweeps.
class Biquad {
  public:
    static Biquad HighPass(double frequency, double q, int sampleRate);
    static Biquad BandPass(double frequency, double q, int sampleRate);

    // Takes the coefficients of `other`, keeping this filter's state.
    void Retune(const Biquad& other);
    float Process(float input);

  private:
    Biquad(double b0, double b1, double b2, double a0, double a1, double a2);

    double b0, b1, b2, a1, a2; // normalised by a0
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

} // namespace synth
