/*
 * Moves the pen with the pointer, frame by frame. Release is handled last, so a frame that reports
 * both hold and release still ends with the tip disabled.
 */
#include "writing/PlayerScriptPatternFill.h"

#include "engine/core/Input.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"

namespace {
constexpr float penDepth = 2; // in front of the letter, seen from the camera
} // namespace

void PlayerScriptPatternFill::OnEnable() {
    collider1->SetEnabled(true);
    ballonParticle->Stop();
}

void PlayerScriptPatternFill::Update() {
    if (Input::GetPointerDown()) ballonParticle->Play();
    if (Input::GetPointer()) {
        const Camera& camera = *Camera::main;
        const Vector3 at = camera.ScreenToWorldPoint(Input::PointerPosition());
        const float cameraZ = camera.transform().Position().z;
        // If the converted point lies at the camera's own z, this yields penDepth: for -10, -10 +
        // 12 = 2.
        transform().SetPosition(at - Vector3(0, 0, 1) * (cameraZ - penDepth));
        collider1->SetEnabled(true);
    }
    if (Input::GetPointerUp()) {
        collider1->SetEnabled(false);
        ballonParticle->Stop();
    }
}
