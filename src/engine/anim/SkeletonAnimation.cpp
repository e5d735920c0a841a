/*
 * Places a skeleton in the world: Update moves the playback on by the frame's time, and Draw
 * projects the object's local axes to the screen.
 */
#include "engine/anim/SkeletonAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

void SkeletonAnimation::Update() {
    Advance(Time::deltaTime);
}

void SkeletonAnimation::Draw(Graphics& graphics, const Camera& camera) {
    const Matrix4 toWorld = transform().LocalToWorldMatrix();
    const auto onScreen = [&](Vector3 p) {
        return camera.WorldToScreenPoint(toWorld.MultiplyPoint(p)).xy();
    };
    // The origin and the ends of the unit x and y axes carry the object's position, rotation and
    // scale through the camera.
    DrawSkeleton(graphics, onScreen({0, 0, 0}), onScreen({1, 0, 0}), onScreen({0, 1, 0}), color);
}

Vector3 SkeletonAnimation::Position() const {
    return transform().Position();
}

void SkeletonAnimation::SetPosition(Vector3 position) {
    transform().SetPosition(position);
}

Vector3 SkeletonAnimation::PositionOf(const Transform& marker) const {
    return marker.Position();
}
