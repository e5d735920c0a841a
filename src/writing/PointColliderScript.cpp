#include "writing/PointColliderScript.h"

#include "engine/core/GameObject.h"
#include "writing/CharacterFillScript.h"

void PointColliderScript::OnTriggerEnter2D(Collider2D* /*other*/) {
    // Any collider counts; in the scene only the pen moves.
    mainChar->OnCollisionOccur(gameObject->GetInstanceID());
}
