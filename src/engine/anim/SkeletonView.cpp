/*
 * Keeps a clock for the animation set on a skeleton and draws the skeleton as one textured quad
 * per visible slot. Both setters check the name and hand over to Start, which sets the clock back
 * to 0; AnimationTime then maps the clock to a time inside the animation. Drawing asks Pose for
 * the bones and slots at that time, moves each picture's corners through its bone and then to the
 * screen. Slots are drawn in the order of the data, so later ones cover earlier ones.
 */
#include "engine/anim/SkeletonView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"

bool SkeletonView::HasAnimation(const std::string& name) const {
    return skeletonData && skeletonData->FindAnimation(name);
}

void SkeletonView::SetAnimationName(const std::string& name) {
    if (name == animationName) return;
    if (!HasAnimation(name)) {
        Log::Warn("The skeleton of " + Object().name + " has no animation \"" + name +
                  "\"; it goes on with \"" + animationName + "\"");
        return;
    }
    // HasAnimation has just found the name, so neither the data nor the animation is null here.
    Start(name, loop && skeletonData->FindAnimation(name)->loop);
}

void SkeletonView::SetAnimation(const std::string& name, bool repeat) {
    if (!HasAnimation(name)) {
        Log::Warn("The skeleton of " + Object().name + " has no animation \"" + name + "\"");
        return;
    }
    Start(name, repeat);
}

void SkeletonView::Start(const std::string& name, bool repeat) {
    animationName = name;
    looping = repeat;
    elapsed = 0;
}

float SkeletonView::AnimationTime() const {
    const SkeletonData::Animation* animation =
        skeletonData ? skeletonData->FindAnimation(animationName) : nullptr;
    // A length of 0 must stop here: fmod by 0 gives NaN.
    if (!animation || animation->length <= 0) return 0;
    const double length = animation->length;
    // With a length of 2 and 5 seconds elapsed, a loop gives 1 and a single run holds at 2. A loop
    // at exactly 4 seconds is back at 0.
    return static_cast<float>(looping ? std::fmod(elapsed, length) : std::min(elapsed, length));
}

// Recomputes the pose on every call and returns the view's own member, so the next call overwrites
// what an earlier reference shows.
const SkeletonPose& SkeletonView::Pose() {
    static const SkeletonData empty;
    const SkeletonData& data = skeletonData ? *skeletonData : empty;
    pose.Compute(data, data.FindAnimation(animationName), AnimationTime());
    return pose;
}

void SkeletonView::DrawSkeleton(Graphics& graphics, Vector2 origin, Vector2 unitX, Vector2 unitY,
                                Color tint) {
    if (!skeletonData || tint.a <= 0) return;
    const SkeletonData& data = *skeletonData;
    const SkeletonPose& now = Pose();
    // The steps on the screen for one skeleton unit along x and y; they carry the view's scale and
    // rotation.
    const Vector2 axisX = unitX - origin, axisY = unitY - origin;
    const auto toScreen = [&](Vector3 p) {
        const Vector2 at = origin + axisX * p.x + axisY * p.y;
        // The points given count y up from the bottom of the screen, while the quad's corners
        // count it down from the top.
        return Vector2{at.x, static_cast<float>(Screen::height) - at.y};
    };
    Texture* costume = material && material->mainTexture ? material->mainTexture.get() : nullptr;
    for (size_t i = 0; i < data.slots.size(); ++i) {
        const SkeletonData::Slot& slot = data.slots[i];
        Texture* picture = slot.material && costume ? costume : slot.texture.get();
        if (!picture || !now.SlotVisible(static_cast<int>(i))) continue;
        // The picture's rectangle in the bone's units, its pivot at the origin.
        const float ppu = data.pixelsPerUnit;
        // A 200 x 100 picture with its pivot at (50, 20) and 100 pixels per unit spans -0.5 to 1.5
        // across and 0.2 down to -0.8, since the pivot is measured from the top left and the
        // bone's y points up.
        const float left = -slot.pivot.x / ppu, right = (slot.pictureSize.x - slot.pivot.x) / ppu;
        const float top = slot.pivot.y / ppu, bottom = (slot.pivot.y - slot.pictureSize.y) / ppu;
        const Matrix4& bone = now.BoneMatrix(slot.bone);
        const Vector2 corners[4] = {toScreen(bone.MultiplyPoint({left, bottom})),
                                    toScreen(bone.MultiplyPoint({right, bottom})),
                                    toScreen(bone.MultiplyPoint({right, top})),
                                    toScreen(bone.MultiplyPoint({left, top}))};
        graphics.DrawQuad(picture, corners, {0, 0}, {1, 1}, tint);
    }
}
