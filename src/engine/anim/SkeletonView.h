#pragma once
#include <memory>
#include <string>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonPose.h"
#include "engine/core/Math.h"

class GameObject;
class Graphics;
class Material;
class Transform;

// What every view of a skeleton shares, in the world (SkeletonAnimation) or
// in an interface (SkeletonGraphic): the skeleton shown, the animation that
// plays on it, the material of its material slots and where it stands.
//
// The animation's clock starts at 0 when an animation is set and advances by
// Time::deltaTime in the view's Update; the pose is taken from the clock when
// the view is drawn. An animation repeats when it loops (see below);
// otherwise it holds its last frame once it reaches its end.
class SkeletonView {
  public:
    virtual ~SkeletonView() = default;

    std::shared_ptr<const SkeletonData> skeletonData;
    // Drawn by the slots marked "material": swapping its mainTexture
    // re-dresses every view that shares it. Without one (or without a
    // texture) those slots show their own picture.
    std::shared_ptr<Material> material;
    // Whether an animation set by name may repeat: it does when this is on
    // and its data marks it as looping.
    bool loop = true;

    // The animation set last; empty before any.
    std::string AnimationName() const { return animationName; }
    // Plays an animation from its start. Setting the name already set does
    // nothing (so setting another name first restarts an animation); an
    // unknown name logs one line and the current animation plays on.
    void SetAnimationName(const std::string& name);
    // Plays an animation from its start even when it is the current one,
    // repeating it or not as asked, whatever its data says. An unknown name
    // logs one line and changes nothing.
    void SetAnimation(const std::string& name, bool looping);
    bool HasAnimation(const std::string& name) const;
    // Whether the current animation repeats.
    bool Looping() const { return looping; }
    // Seconds into the current animation as shown: wrapped for a loop, held
    // at its length otherwise; 0 without an animation.
    float AnimationTime() const;
    // The skeleton as it is drawn now.
    const SkeletonPose& Pose();

    // The object the view is drawn on (to show or hide it).
    virtual GameObject& Object() const = 0;
    // Where the skeleton's origin stands, in the space of its kind of view
    // (world units, or canvas units from the screen's centre), and the same
    // for another object, so that a view can be moved between markers.
    virtual Vector3 Position() const = 0;
    virtual void SetPosition(Vector3 position) = 0;
    virtual Vector3 PositionOf(const Transform& marker) const = 0;

  protected:
    void Advance(float seconds) { elapsed += seconds; }
    // Draws the visible slots in order. `origin`, `unitX` and `unitY` are
    // where the skeleton's points (0, 0), (1, 0) and (0, 1) land on the
    // screen, in pixels from the bottom left.
    void DrawSkeleton(Graphics& graphics, Vector2 origin, Vector2 unitX, Vector2 unitY, Color tint);

  private:
    void Start(const std::string& name, bool repeat);

    std::string animationName;
    bool looping = false;
    double elapsed = 0; // seconds since the animation was set
    SkeletonPose pose;
};
