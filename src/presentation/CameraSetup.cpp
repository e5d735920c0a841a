/*
 * Sets the orthographic half height from the world width and screen proportions; doubling the
 * right edge's x counts on a camera centred at x 0.
 */
#include "presentation/CameraSetup.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"

void CameraSetup::Awake() {
    if (!Camera::main) {
        Log::Warn("Camera fitting found no main camera");
        return;
    }
    const float width = static_cast<float>(Screen::width);
    worldWidth = 2 * Camera::main->ScreenToWorldPoint({width, 0, 0}).x;
    Camera::main->orthographicSize = worldWidth * Screen::height / width * 0.5f;
}
