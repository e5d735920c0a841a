#pragma once
#include <cstdint>
#include <vector>

// Struck sounds made from noise and swept sines.
namespace synth::percussion {

// One hand clap: a few quick bursts of noise and a short tail, band-passed
// around `tone` Hz (about 1 to 2 kHz). Different seeds give different claps.
std::vector<float> Clap(int sampleRate, std::uint32_t seed, double tone);

// A short soft shaker tick: bright noise that dies in a few tens of ms.
std::vector<float> Shaker(int sampleRate, std::uint32_t seed);

// A soft low drum: a sine falling from 110 to 50 Hz.
std::vector<float> SoftKick(int sampleRate);

} // namespace synth::percussion
