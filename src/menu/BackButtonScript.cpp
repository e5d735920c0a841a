/*
 * Passes the click to the shared ListMaintener, if one exists.
 */
#include "menu/BackButtonScript.h"

#include "menu/ListMaintener.h"

void BackButtonScript::BackButtonClick() {
    if (ListMaintener::instance) ListMaintener::instance->OnClickBackButton();
}
