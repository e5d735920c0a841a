/*
 * Fires the shatter effect of a touched object that has one; other colliders are ignored.
 */
#include "reading/HandScript.h"

#include "engine/core/GameObject.h"
#include "engine/fx/SpriteShatter.h"
#include "engine/physics/Collider2D.h"

void HandScript::OnTriggerEnter2D(Collider2D* other) {
    if (auto* explodeScript = other->gameObject->GetComponent<SpriteShatter>())
        explodeScript->Fire();
}
