#include "presentation/OrientationHandler.h"

#include "engine/Screen.h"

bool OrientationHandler::LandscapeOrientation() {
    isOrientationHorizontal = Screen::IsLandscape();
    return isOrientationHorizontal;
}

void OrientationHandler::OrientationChecker() {
    LandscapeOrientation();
}
