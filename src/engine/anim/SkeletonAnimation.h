#pragma once
#include "engine/anim/SkeletonView.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/Tinted.h"

// A skeleton drawn in the world: its origin at the object's position, one
// skeleton unit one local unit of the object (so the object's rotation and
// scale turn and size it), projected by the camera like a sprite. Tinted by
// `color`; drawn in `sortingOrder` like every renderer.
class SkeletonAnimation : public Renderer2D, public Tinted, public SkeletonView {
  public:
    void Draw(Graphics& graphics, const Camera& camera) override;

    GameObject& Object() const override { return *gameObject; }
    // World positions.
    Vector3 Position() const override;
    void SetPosition(Vector3 position) override;
    Vector3 PositionOf(const Transform& marker) const override;

  protected:
    void Update() override;
};
