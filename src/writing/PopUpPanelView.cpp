#include "writing/PopUpPanelView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

void PopUpPanelView::OnLevelChange(int i) {
    // An index outside the list, such as 0 when it is empty, leaves the current picture in place;
    // the list itself may hold fewer pictures than levels.
    if (levelImage && i >= 0 && i < static_cast<int>(levelList.size()))
        levelImage->sprite = levelList[static_cast<size_t>(i)];
}

void PopUpPanelView::OnWholeLevelComplete() {
    gameObject->SetActive(true);
    popUpImage->sprite = congratulationSprite;
}

void PopUpPanelView::OnCogratulationAppear(GameObject* homePanel) {
    homePanel->SetActive(true);
    gameObject->SetActive(false);
}
