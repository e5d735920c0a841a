/*
 * Compares the screen's orientation with LandscapeLeft at each call; any other value counts as not
 * landscape.
 */
#include "presentation/OrientationHandler.h"

#include "engine/core/Screen.h"

bool OrientationHandler::LandscapeOrientation() {
    isOrientationHorizontal = Screen::orientation == ScreenOrientation::LandscapeLeft;
    return isOrientationHorizontal;
}

void OrientationHandler::OrientationChecker() {
    LandscapeOrientation();
}
