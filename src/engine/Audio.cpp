/*
 * Keeps one flag for whether the run has an audio device.
 */
#include "engine/Audio.h"

bool Audio::Open(bool withDevice) {
    hasDevice = withDevice;
    return true;
}

void Audio::Close() { hasDevice = false; }
