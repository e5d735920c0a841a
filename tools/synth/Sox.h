#pragma once
#include "synth/Sound.h"

#include <string>
#include <vector>

namespace synth {

// Runs a chain of sox effects on a sound (for example {"pitch", "200"}):
// the sound goes to sox through a temporary file and comes back at the same
// rate. Sox runs in its repeatable mode, so the same input gives the same
// output. Throws std::runtime_error when sox fails or is missing.
Sound ApplySox(const Sound& input, const std::vector<std::string>& effects);

} // namespace synth
