/*
 * Lays the strip out once from the camera's view, then reports each arrival before hiding it, so
 * listeners run first.
 */
#include "reading/SetDownCollider.h"

#include "core/EventManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"

void SetDownCollider::Awake() {
    screenScale = {static_cast<float>(Screen::width), static_cast<float>(Screen::height), 0};
    screenScale = Camera::main->ScreenToWorldPoint(screenScale); // the top right corner
    // With the top edge at 5 the strip lies at -6.25, a quarter of that height below the lower
    // edge.
    downCollider->transform.localPosition = {0, -1.25f * screenScale.y, 0};
    downCollider->transform.localScale = {2 * screenScale.x, 1, 1};
}

void SetDownCollider::OnTriggerEnter2D(Collider2D* other) {
    GameObject* fallen = other->gameObject;
    EventManager::CallOnObjectFallBelowScreen(fallen);
    if (fallen->tag != playerString) fallen->SetActive(false);
}
