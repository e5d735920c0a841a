/*
 * Converts between screen pixels and world units around the camera's position, which maps to the
 * screen's centre; the two conversions undo each other.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"

Camera* Camera::main = nullptr;

void Camera::Awake() {
    if (!main) main = this;
}

void Camera::OnDestroy() {
    // Main then stays empty until another camera awakes.
    if (main == this) main = nullptr;
}

float Camera::UnitsPerPixel() const {
    // Size 5 on a screen 1000 pixels high gives 0.01.
    return 2 * orthographicSize / Screen::height;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const {
    const Vector3 c = transform().Position();
    const float u = UnitsPerPixel();
    return {c.x + (s.x - Screen::width * 0.5f) * u, c.y + (s.y - Screen::height * 0.5f) * u,
            c.z + s.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 w) const {
    const Vector3 c = transform().Position();
    const float u = UnitsPerPixel();
    return {(w.x - c.x) / u + Screen::width * 0.5f, (w.y - c.y) / u + Screen::height * 0.5f,
            w.z - c.z};
}
