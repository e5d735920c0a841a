#include "core/PlayerPRef.h"

#include "engine/Application.h"
#include "engine/Store.h"

void PlayerPRef::DeleteAllPrefs() {
    Application::Prefs().DeleteAll();
}
