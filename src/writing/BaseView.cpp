/*
 * Switches the whole object, so components beside the view follow it.
 */
#include "writing/BaseView.h"

#include "engine/core/GameObject.h"

void BaseView::ShowView() {
    gameObject->SetActive(true);
}

void BaseView::HideView() {
    gameObject->SetActive(false);
}
