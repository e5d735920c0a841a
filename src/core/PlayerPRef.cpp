/*
 * Empties the application's store; the player record in memory is not touched here.
 */
#include "core/PlayerPRef.h"

#include "engine/run/Application.h"
#include "engine/store/Store.h"

void PlayerPRef::DeleteAllPrefs() {
    Application::Prefs().DeleteAll();
}
