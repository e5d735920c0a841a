#pragma once
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Math.h"

// A skeleton at one moment of one of its animations: every bone's transform
// into the skeleton's space (units, y up, origin at the skeleton's origin)
// and every slot's visibility.
class SkeletonPose {
  public:
    // Poses the skeleton `time` seconds into `animation` (nullptr: the setup
    // pose). The time is used as given: wrapping a loop is the caller's.
    void Compute(const SkeletonData& data, const SkeletonData::Animation* animation, float time);

    const Matrix4& BoneMatrix(int bone) const { return bones[bone]; }
    bool SlotVisible(int slot) const { return visible[slot] != 0; }

    // A timeline's value at `time`: (a, b) of its keys as their curves blend
    // them; `fallback` when it has no keys.
    static Vector2 Sample(const std::vector<SkeletonData::Key>& keys, float time, Vector2 fallback);

  private:
    std::vector<Matrix4> bones;
    std::vector<char> visible;
};
