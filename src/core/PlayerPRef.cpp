/*
 * Clears the shared store, so the mute setting goes along with the progress.
 */
#include "core/PlayerPRef.h"

#include "engine/store/Store.h"

void PlayerPRef::DeleteAllPrefs() {
    Store::Shared().DeleteAll();
}
