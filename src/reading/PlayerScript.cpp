/*
 * Update turns the pointer state into a stroke: pointer down records the start, holding moves the
 * object and arms its collider, and letting go disarms it. OnTriggerEnter2D accepts the first
 * touch and refuses the rest through `hit`, which is cleared at both ends of a stroke.
 */
#include "reading/PlayerScript.h"

#include "core/EventManager.h"
#include "core/InputManager.h"
#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/SpriteShatter.h"
#include "engine/physics/CircleCollider2D.h"

namespace {
constexpr float armingDistance = 0.5f; // world units from where the stroke began
constexpr double sparkSeconds = 0.5;
} // namespace

void PlayerScript::Update() {
    const InputManager& input = *InputManager::instance;
    if (input.Tapped()) {
        hit = false;
        iniitalValue = input.GetWorldPosition();
    }
    if (input.Pressed()) {
        transform().SetPosition(input.GetWorldPosition());
        // Measured straight from the starting point, not along the path. Once armed, the collider
        // stays on until release, even if the finger comes back.
        if (Vector3::Distance(iniitalValue, transform().Position()) > armingDistance)
            collide2D->SetEnabled(true);
    }
    if (input.Released()) {
        collide2D->SetEnabled(false);
        hit = false;
    }
}

void PlayerScript::OnTriggerEnter2D(Collider2D* other) {
    // Touches after the stroke's one cut change nothing.
    if (!InputManager::instance->Pressed() || hit) return;
    // Set before the event goes out, so the stroke is already spent while listeners handle the
    // cut.
    hit = true;
    GameObject* cut = other->gameObject;
    // Judged first, while the object still has its name.
    EventManager::CallOnPlayerCollide(cut);
    if (auto* shatter = cut->GetComponent<SpriteShatter>()) shatter->Fire();
    StartRoutine(Sparks());
}

Routine PlayerScript::Sparks() {
    particles->Play();
    co_await Wait(sparkSeconds);
    particles->Stop();
}
