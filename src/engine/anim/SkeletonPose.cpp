/*
 * Computes the pose of a skeleton at one time: a matrix for each bone and a visibility for each
 * slot. Compute starts from the setup pose, lets Sample read the animation's keys as offsets to
 * it, and then chains the bone matrices from parent to child. Without an animation the setup pose
 * itself results.
 */
#include "engine/anim/SkeletonPose.h"

#include <algorithm>

namespace {
// How far along a segment the value is, for a segment's curve.
float Shape(SkeletonData::Curve curve, float u) {
    switch (curve) {
    case SkeletonData::Curve::Linear:
        return u;
    case SkeletonData::Curve::Step:
        return 0;
    case SkeletonData::Curve::Ease:
        // Starts and ends with zero slope: a quarter of the way in time, u = 0.25, gives 0.15625
        // of the way in value.
        return u * u * (3 - 2 * u);
    }
    return u;
}

// The offsets an animation gives one bone.
struct BoneOffset {
    float rotation = 0, x = 0, y = 0, scaleX = 1, scaleY = 1;
};
} // namespace

Vector2 SkeletonPose::Sample(const std::vector<SkeletonData::Key>& keys, float time,
                             Vector2 fallback) {
    if (keys.empty()) return fallback;
    if (time <= keys.front().time) return {keys.front().a, keys.front().b};
    if (time >= keys.back().time) return {keys.back().a, keys.back().b};
    // The first key after `time`; the segment starts at the key before it.
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), time,
                         [](float t, const SkeletonData::Key& k) { return t < k.time; });
    const SkeletonData::Key& from = *(next - 1);
    const SkeletonData::Key& to = *next;
    // The divisor is above zero even when keys share a time, since `to` lies after `time` and
    // `from` does not. The curve of the earlier key shapes the whole segment.
    const float u = Shape(from.curve, (time - from.time) / (to.time - from.time));
    return {Mathf::LerpUnclamped(from.a, to.a, u), Mathf::LerpUnclamped(from.b, to.b, u)};
}

void SkeletonPose::Compute(const SkeletonData& data, const SkeletonData::Animation* animation,
                           float time) {
    // The default offsets change nothing, so bones without a timeline keep their setup transform.
    std::vector<BoneOffset> offsets(data.bones.size());
    visible.resize(data.slots.size());
    for (size_t i = 0; i < data.slots.size(); ++i)
        visible[i] = data.slots[i].visible;
    if (animation) {
        for (const auto& timeline : animation->bones) {
            // The index is used unchecked; it must be a valid bone of the same `data` the
            // animation belongs to.
            BoneOffset& offset = offsets[timeline.bone];
            offset.rotation = Sample(timeline.rotate, time, {0, 0}).x;
            const Vector2 move = Sample(timeline.translate, time, {0, 0});
            const Vector2 scale = Sample(timeline.scale, time, {1, 1});
            offset = {offset.rotation, move.x, move.y, scale.x, scale.y};
        }
        for (const auto& timeline : animation->slots) {
            // Passed as the fallback, so a timeline without keys leaves the slot's setup
            // visibility.
            const float setup = data.slots[timeline.slot].visible ? 1.0f : 0.0f;
            visible[timeline.slot] = Sample(timeline.visible, time, {setup, 0}).x > 0.5f;
        }
    }

    bones.resize(data.bones.size());
    for (size_t i = 0; i < data.bones.size(); ++i) {
        const SkeletonData::Bone& bone = data.bones[i];
        const BoneOffset& offset = offsets[i];
        // Positions and rotations add while scales multiply: a setup rotation of 30 with a key of
        // 15 gives 45 degrees, and a scale of 2 with a key of 1.5 gives 3.
        const Matrix4 local = Matrix4::TRS(
            {bone.x + offset.x, bone.y + offset.y, 0}, {0, 0, bone.rotation + offset.rotation},
            {bone.scaleX * offset.scaleX, bone.scaleY * offset.scaleY, 1});
        // The parent's matrix was already computed in this loop because parents have smaller
        // indices; otherwise this would use one left from an earlier call.
        bones[i] = bone.parent < 0 ? local : bones[bone.parent] * local;
    }
}
