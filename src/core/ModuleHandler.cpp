/*
 * Keeps the sound flag inverted, as a stored mute setting: 0 or unset means sound on.
 */
#include "core/ModuleHandler.h"

#include "engine/run/KeptSettings.h"
#include "engine/store/Store.h"

bool ModuleHandler::SoundModule() {
    return Store::Shared().GetInt(KeptSettings::muteKey, 0) == 0;
}

void ModuleHandler::SoundModule(bool on) {
    Store::Shared().SetInt(KeptSettings::muteKey, on ? 0 : 1);
}
