#include "presentation/CarousalFace.h"

#include "engine/core/GameObject.h"

bool CarousalFace::FacesCamera() const {
    const Vector3 forward = transform().LocalToWorldMatrix().MultiplyVector({0, 0, 1});
    // Edge-on faces (a quarter turn away) count as turned away.
    return forward.z > 1e-3f * forward.Length();
}

void CarousalFace::Draw(Graphics& graphics, const Camera& camera) {
    if (FacesCamera()) SpriteRenderer::Draw(graphics, camera);
}
