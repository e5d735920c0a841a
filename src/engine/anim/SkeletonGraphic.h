#pragma once
#include "engine/anim/SkeletonView.h"
#include "engine/ui/Graphic.h"

// A skeleton drawn in an interface, among the other elements of its canvas
// in hierarchy order. The skeleton's origin sits at the RectTransform's
// pivot, one skeleton unit is `unitsToCanvas` canvas units, and the
// element's rotation and scale turn and size it. The rectangle itself only
// matters for pointer hits, which are off by default (raycastTarget false),
// so an avatar never swallows touches.
//
// Its positions are canvas units from the centre of the screen (x right,
// y up), so that x = 0 is the middle of the screen as in the world; markers
// are interface elements too (their pivots).
class SkeletonGraphic : public Graphic, public SkeletonView {
  public:
    float unitsToCanvas = 100;

    SkeletonGraphic() { raycastTarget = false; }

    void Draw(Graphics& graphics) override;

    GameObject& Object() const override { return *gameObject; }
    Vector3 Position() const override;
    // Moves the element's anchoredPosition so that its pivot lands there.
    void SetPosition(Vector3 position) override;
    Vector3 PositionOf(const Transform& marker) const override;

  protected:
    void Update() override;
};
