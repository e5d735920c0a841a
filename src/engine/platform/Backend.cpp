/*
 * Pauses or resumes the sound only when the combined window state flips: losing focus and then
 * being minimised pauses once, and both must be undone to go on.
 */
#include "engine/platform/Backend.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

void Backend::SetFocus(bool value) {
    const bool wasPaused = Paused();
    focused = value;
    Follow(wasPaused);
}

void Backend::SetMinimised(bool value) {
    const bool wasPaused = Paused();
    minimised = value;
    Follow(wasPaused);
}

void Backend::Follow(bool wasPaused) {
    if (Paused() == wasPaused) return;
    Audio::SetPaused(Paused());
    Log::Info(Paused() ? "Paused: the window is minimised or has lost the focus"
                       : "Going on: the window is back");
}
