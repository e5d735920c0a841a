#include "menu/BackButton.h"

#include "core/Constants.h"
#include "engine/World.h"

void BackButton::OnBackButtonClick() {
    world().LoadScene(Constants::mainScene);
}
