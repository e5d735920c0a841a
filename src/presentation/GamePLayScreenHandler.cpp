/*
 * Keeps one of two layout objects active to match the device's orientation. OnEnable sets both
 * objects outright, whatever the flag held before, and Update then asks again each frame. It
 * switches only when the answer differs from landscapeScreenActive.
 */
#include "presentation/GamePLayScreenHandler.h"

#include "engine/core/GameObject.h"
#include "presentation/OrientationHandler.h"

void GamePLayScreenHandler::ActivateLandscapeView() {
    landscapeScreen->SetActive(true);
    potraitScreen->SetActive(false);
    landscapeScreenActive = true;
}

void GamePLayScreenHandler::ActivatePotraitView() {
    potraitScreen->SetActive(true);
    landscapeScreen->SetActive(false);
    landscapeScreenActive = false;
}

void GamePLayScreenHandler::OnEnable() {
    if (orientationHandler->LandscapeOrientation())
        ActivateLandscapeView();
    else
        ActivatePotraitView();
}

void GamePLayScreenHandler::Update() {
    const bool landscape = orientationHandler->LandscapeOrientation();
    if (landscape && !landscapeScreenActive) ActivateLandscapeView();
    if (!landscape && landscapeScreenActive) ActivatePotraitView();
}
