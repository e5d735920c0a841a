/*
 * Converts between local and world values by walking the parent chain on each call; nothing is
 * cached, so a changed ancestor shows at once.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

Transform* Transform::Parent() const {
    GameObject* p = gameObject->Parent();
    return p ? &p->transform : nullptr;
}

Matrix4 Transform::LocalMatrix() const {
    return Matrix4::TRS(localPosition, localEulerAngles, localScale);
}

Matrix4 Transform::LocalToWorldMatrix() const {
    Matrix4 m = LocalMatrix();
    // Each ancestor multiplies from the left, so the innermost transform acts first.
    for (Transform* p = Parent(); p; p = p->Parent())
        m = p->LocalMatrix() * m;
    return m;
}

void Transform::SetPosition(Vector3 world) {
    Transform* p = Parent();
    // Under a parent at x = 10 with scale 2, world x 14 is stored as 2.
    localPosition = p ? p->InverseTransformPoint(world) : world;
}

Vector3 Transform::EulerAngles() const {
    Vector3 e = localEulerAngles;
    for (Transform* p = Parent(); p; p = p->Parent())
        e = e + p->localEulerAngles;
    return e;
}

void Transform::SetEulerAngles(Vector3 world) {
    Transform* p = Parent();
    // World 45 under a parent total of 30 is stored as 15.
    localEulerAngles = p ? world - p->EulerAngles() : world;
}

Vector3 Transform::LossyScale() const {
    Vector3 s = localScale;
    for (Transform* p = Parent(); p; p = p->Parent())
        s = {s.x * p->localScale.x, s.y * p->localScale.y, s.z * p->localScale.z};
    return s;
}
