/*
 * Pushes the panel being left onto the shared history, if there is one, and activates the next.
 */
#include "menu/PanelSender.h"

#include "engine/core/GameObject.h"
#include "menu/ListMaintener.h"

void PanelSender::SendPanel(GameObject* currentPanel) {
    if (ListMaintener::instance) ListMaintener::instance->AddPanelToList(currentPanel);
}

void PanelSender::Showpanel(GameObject* nextpanel) {
    nextpanel->SetActive(true);
}
