#pragma once
#include "engine/render/SpriteRenderer.h"

// A face of the letter carousel's drum: a sprite drawn only while the camera
// (looking along +z) sees its front side. The faces turned away as the drum
// turns disappear, as on a solid drum, instead of showing mirrored letters.
class CarousalFace : public SpriteRenderer {
  public:
    bool FacesCamera() const;
    void Draw(Graphics& graphics, const Camera& camera) override;
};
