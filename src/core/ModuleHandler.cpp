#include "core/ModuleHandler.h"

#include "engine/run/Application.h"
#include "engine/run/KeptSettings.h"
#include "engine/store/Store.h"

bool ModuleHandler::SoundModule() {
    return Application::Prefs().GetInt(KeptSettings::muteKey, 0) == 0;
}

void ModuleHandler::SoundModule(bool on) {
    Application::Prefs().SetInt(KeptSettings::muteKey, on ? 0 : 1);
}
