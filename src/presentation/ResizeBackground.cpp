/*
 * Derives an object's scale from the camera's view size divided by its sprite's size, once at
 * start.
 */
#include "presentation/ResizeBackground.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

void ResizeBackground::Start() {
    auto* renderer = gameObject->GetComponent<SpriteRenderer>();
    if (!renderer) return;
    if (!Camera::main || !renderer->sprite) {
        Log::Warn("Background " + gameObject->Path() + " needs a main camera and a sprite");
        return;
    }
    Transform& t = transform();
    pos = Camera::main->transform().Position();
    t.localScale = {1, 1, 1};
    const Vector2 size = renderer->sprite->SizeInUnits();
    const float viewHeight = 2 * Camera::main->orthographicSize;
    // Dividing as float first avoids integer division: a half-height of 5 on a 1920 by 1080 screen
    // gives 10 by about 17.8 units.
    const float viewWidth = viewHeight / static_cast<float>(Screen::height) * Screen::width;
    t.localScale.x = viewWidth / size.x;
    if (!selectWidth) t.localScale.y = viewHeight / size.y;
    // The object keeps its own z, so its depth in the scene is unchanged.
    t.SetPosition({pos.x, selectWidth ? ypos : pos.y, t.Position().z});
}
