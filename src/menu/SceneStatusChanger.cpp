/*
 * Walks the list in order and sets the active state of its objects, whose pointers must be valid
 * and non-null.
 */
#include "menu/SceneStatusChanger.h"

#include "engine/core/GameObject.h"

void SceneStatusChanger::EnableAllObjects() {
    for (GameObject* o : allGameObjects)
        o->SetActive(true);
}

void SceneStatusChanger::DisableAllObjects() {
    for (GameObject* o : allGameObjects)
        o->SetActive(false);
}
