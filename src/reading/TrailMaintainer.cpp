/*
 * Wipes the trail on a tap and writes its lifetime to the renderer every frame.
 */
#include "reading/TrailMaintainer.h"

#include "core/InputManager.h"
#include "engine/render/TrailRenderer.h"

void TrailMaintainer::Start() {
    trailLifeTime = maxTrailLifeTime;
}

void TrailMaintainer::Update() {
    if (InputManager::instance->Tapped()) {
        trailLifeTime = maxTrailLifeTime;
        trail->Clear();
    }
    trail->time = trailLifeTime;
}
