/*
 * Handles the click by loading the scene named in Constants.
 */
#include "menu/BackButton.h"

#include "core/Constants.h"
#include "engine/core/World.h"

void BackButton::OnBackButtonClick() {
    world().LoadScene(Constants::mainScene);
}
