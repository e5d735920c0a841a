#include "parent/ParentCorner.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace {

constexpr Color litTab = Color::Hex(0xffffff);
constexpr Color darkTab = Color::Hex(0xb8c4d6);

} // namespace

void ParentCorner::Open() {
    gameObject->SetActive(true);
    ShowPage(0);
}

void ParentCorner::Close() {
    gameObject->SetActive(false);
}

void ParentCorner::ShowPage(size_t index) {
    shown = index < pages.size() ? index : 0;
    for (size_t i = 0; i < pages.size(); ++i)
        pages[i]->SetActive(i == shown);
    for (size_t i = 0; i < tabs.size(); ++i)
        if (auto* look = tabs[i]->gameObject->GetComponent<Image>())
            look->color = i == shown ? litTab : darkTab;
}
