/*
 * Scales each step by the frame time: at 1.5 units per second a 0.02 s frame moves the object 0.03
 * units.
 */
#include "reading/Movedownward.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void Movedownward::Update() {
    Transform& t = transform();
    t.SetPosition(t.Position() + Vector3(0, -1, 0) * (downSpeed * Time::deltaTime));
}
