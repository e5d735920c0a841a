#include "reading/HandScript.h"

#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "engine/SpriteShatter.h"

void HandScript::OnTriggerEnter2D(Collider2D* other) {
    if (auto* explodeScript = other->gameObject->GetComponent<SpriteShatter>())
        explodeScript->Fire();
}
