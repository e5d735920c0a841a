/*
 * Shows a centred row of faces, one per child profile, and makes the tapped child the selected one
 * in the store. The menu calls Needed, then Ask, and waits until Asking turns false, which OnPick
 * brings about.
 */
#include "parent/ChildChoice.h"

#include "engine/core/GameObject.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "parent/ChildFace.h"
#include "parent/ChildProfiles.h"

bool ChildChoice::Needed() {
    return ChildProfiles::List(Store::Shared()).size() > 1;
}

void ChildChoice::Ask() {
    const auto children = ChildProfiles::List(Store::Shared());
    // The faces share the width, centred.
    constexpr float pitch = 230;
    // Three children give -230, so the faces stand at -230, 0 and 230.
    const float first = -pitch * static_cast<float>(children.size() - 1) / 2;
    for (size_t i = 0; i < faces.size(); ++i) {
        faces[i]->gameObject->SetActive(i < children.size());
        if (i >= children.size()) continue;
        looks[i]->Show(children[i].gender, children[i].color);
        RectTransform::Of(*faces[i]->gameObject).anchoredPosition = {
            first + pitch * static_cast<float>(i), -40};
    }
    gameObject->SetActive(true);
}

bool ChildChoice::Asking() const {
    return gameObject->ActiveSelf();
}

void ChildChoice::OnPick(size_t index) {
    const auto children = ChildProfiles::List(Store::Shared());
    // An index without a child is ignored, and the row stays open.
    if (index >= children.size()) return;
    // Selected before the row is hidden, because the menu loads the child's record once Asking is
    // false.
    ChildProfiles::Select(Store::Shared(), children[index].place);
    gameObject->SetActive(false);
}
