/*
 * Lets a parent manage the children, with `picked` as the child each change is aimed at. Changes
 * are written through ChildProfiles to the shared store, and Refresh then reads the list again and
 * redraws the page, so no copy of the profiles is kept here. A reset or removal waits in
 * `confirmed` until Confirm runs it or Cancel drops it.
 */
#include "parent/ChildrenPage.h"

#include <algorithm>

#include "core/GameSubscriptionStatus.h"
#include "core/UIDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "parent/ChildFace.h"
#include "parent/ChildProfiles.h"
#include "parent/ParentCorner.h"
#include "parent/ProgressView.h"

namespace {

constexpr Color pickedRow = Color::Hex(0xdbe9ff);
constexpr Color plainRow = Color::Hex(0xffffff);

Store& Prefs() {
    return Store::Shared();
}

std::vector<ChildProfiles::Child> Children() {
    return ChildProfiles::List(Prefs());
}

ChildProfiles::Child Find(int place) {
    for (const ChildProfiles::Child& child : Children())
        if (child.place == place) return child;
    return {};
}

} // namespace

void ChildrenPage::OnEnable() {
    picked = ChildProfiles::Active(Prefs());
    if (confirmPanel) confirmPanel->SetActive(false);
    if (note) note->text = "";
    Refresh();
}

std::string ChildrenPage::PickedName() const {
    const std::string name = Find(picked).name;
    return name.empty() ? "this child" : name;
}

void ChildrenPage::Refresh() {
    const std::vector<ChildProfiles::Child> children = Children();
    // A removal leaves `picked` on a place that is gone; the first child takes over, and List has
    // at least one to offer.
    if (std::none_of(children.begin(), children.end(),
                     [&](const ChildProfiles::Child& c) { return c.place == picked; }))
        picked = children.front().place;
    const int active = ChildProfiles::Active(Prefs());
    for (size_t i = 0; i < rows.size(); ++i) {
        ChildRow& row = rows[i];
        row.button->gameObject->SetActive(i < children.size());
        if (i >= children.size()) continue;
        const ChildProfiles::Child& child = children[i];
        row.face->Show(child.gender, child.color);
        row.name->text = child.name.empty() ? "(no name yet)" : child.name;
        row.playing->text = child.place == active ? "plays now" : "";
        if (auto* look = row.button->gameObject->GetComponent<Image>())
            look->color = child.place == picked ? pickedRow : plainRow;
    }
    const ChildProfiles::Child child = Find(picked);
    face->Show(child.gender, child.color);
    // Text being typed is left alone, or a redraw would wipe it.
    if (!nameField->IsFocused()) nameField->text = child.name;
    addButton->interactable = children.size() < ChildProfiles::maxChildren;
    removeButton->interactable = children.size() > 1;
    // Only the place is passed on; ParentCorner::ShowPage redraws the progress when one of its
    // pages is shown.
    if (progress) progress->place = picked;
}

void ChildrenPage::MenuChanges() {
    if (corner) corner->rebuildMenu = true;
    // After a removal `picked` is still the removed child, no longer the active one, so then only
    // the flag is set.
    if (picked == ChildProfiles::Active(Prefs()) && UIDataManager::Instance)
        UIDataManager::MenuStart(GameSubscriptionStatus::Shared());
}

void ChildrenPage::Pick(size_t row) {
    const std::vector<ChildProfiles::Child> children = Children();
    if (row >= children.size()) return;
    // Focus goes before `picked` changes: Refresh skips a focused field, and a rename set off by
    // leaving it must reach the child picked until now.
    nameField->DeactivateInputField();
    picked = children[row].place;
    Refresh();
}

void ChildrenPage::Rename(const std::string& typed) {
    ChildProfiles::Rename(Prefs(), picked, typed);
    Refresh();
}

void ChildrenPage::SetGender(int gender) {
    ChildProfiles::SetAvatar(Prefs(), picked, gender, Find(picked).color);
    if (picked == ChildProfiles::Active(Prefs())) MenuChanges();
    Refresh();
}

void ChildrenPage::NextColor() {
    const ChildProfiles::Child child = Find(picked);
    ChildProfiles::SetAvatar(Prefs(), picked, child.gender, (child.color + 1) % 8);
    Refresh();
}

void ChildrenPage::PlaysNow() {
    if (picked == ChildProfiles::Active(Prefs())) return;
    // Selecting first makes `picked` the active child, which MenuChanges tests.
    ChildProfiles::Select(Prefs(), picked);
    MenuChanges();
    Refresh();
}

void ChildrenPage::AddChild() {
    // The next colour nobody has, so that the faces differ.
    const std::vector<ChildProfiles::Child> children = Children();
    // With colours 0, 1 and 3 in use this stops at 2; 7 is taken without a check when 0 to 6 are
    // all in use.
    int color = 0;
    while (color < 7 &&
           std::any_of(children.begin(), children.end(),
                       [&](const ChildProfiles::Child& c) { return c.color == color; }))
        ++color;
    const int place = ChildProfiles::Add(Prefs(), "", 1, color);
    if (place == 0) return;
    picked = place;
    Refresh();
    // Refresh leaves a focused field as it is, so the last child's name is cleared here.
    nameField->text = "";
    nameField->ActivateInputField();
    if (note) note->text = "Type the child's name";
}

void ChildrenPage::AskReset() {
    confirmText->text = "Start " + PickedName() + "'s progress again from the beginning?";
    confirmed = [this] {
        ChildProfiles::ResetProgress(Prefs(), picked);
        if (picked == ChildProfiles::Active(Prefs())) MenuChanges();
        if (note) note->text = "Progress reset";
    };
    confirmPanel->SetActive(true);
}

void ChildrenPage::AskRemove() {
    if (Children().size() <= 1) return;
    confirmText->text = "Remove " + PickedName() + " and all of their progress?";
    confirmed = [this] {
        // Read before Remove, which moves the active place on to another child.
        const bool wasActive = picked == ChildProfiles::Active(Prefs());
        if (ChildProfiles::Remove(Prefs(), picked) && wasActive) MenuChanges();
        if (note) note->text = "Removed";
    };
    confirmPanel->SetActive(true);
}

void ChildrenPage::Confirm() {
    confirmPanel->SetActive(false);
    // The work runs before Refresh so that the rows show its result, and is then dropped so that
    // it cannot run twice.
    if (confirmed) confirmed();
    confirmed = nullptr;
    Refresh();
}

void ChildrenPage::Cancel() {
    confirmPanel->SetActive(false);
    confirmed = nullptr;
}
