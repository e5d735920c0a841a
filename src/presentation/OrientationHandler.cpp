#include "presentation/OrientationHandler.h"

#include "engine/Screen.h"

bool OrientationHandler::LandscapeOrientation() {
    isOrientationHorizontal = Screen::orientation == ScreenOrientation::LandscapeLeft;
    return isOrientationHorizontal;
}

void OrientationHandler::OrientationChecker() {
    LandscapeOrientation();
}
