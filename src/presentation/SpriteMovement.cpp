/*
 * Keeps its own copy of the colour and lowers only the alpha in it, so the red, green and blue
 * read on activation are written back unchanged.
 */
#include "presentation/SpriteMovement.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace {
constexpr float fadeTime = 3; // seconds from opaque to gone
}

void SpriteMovement::OnEnable() {
    spriteRenderer = gameObject->GetComponent<SpriteRenderer>();
    if (!spriteRenderer) {
        Log::Warn("Fading " + gameObject->Path() + " needs a sprite renderer");
        return;
    }
    color = spriteRenderer->color;
}

void SpriteMovement::Update() {
    if (!spriteRenderer || spriteRenderer->color.a <= 0) return;
    // A 0.03 s frame takes off 0.03 / 3 = 0.01; the clamp keeps the last step from going below
    // zero.
    color.a = std::max(0.0f, color.a - Time::deltaTime / fadeTime);
    spriteRenderer->color = color;
}

void SpriteMovement::OnDisable() {
    if (!spriteRenderer) return;
    color.a = 1;
    spriteRenderer->color = color;
}
