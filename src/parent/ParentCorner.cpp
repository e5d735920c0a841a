/*
 * Switches the parents' screen between its pages and leads back to the menu. Open starts at the
 * first page, ShowPage keeps pages and tabs in step by their shared index, and Close loads the
 * main scene again if `rebuildMenu` was set meanwhile.
 */
#include "parent/ParentCorner.h"

#include <algorithm>
#include <ctime>

#include "core/Constants.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "parent/ProgressReport.h"
#include "parent/ProgressView.h"

namespace {

constexpr Color litTab = Color::Hex(0xffffff);
constexpr Color darkTab = Color::Hex(0xb8c4d6);

} // namespace

void ParentCorner::Open() {
    gameObject->SetActive(true);
    if (reportNote) reportNote->text = "";
    ShowPage(0);
}

void ParentCorner::Close() {
    gameObject->SetActive(false);
    if (!rebuildMenu) return;
    rebuildMenu = false;
    world().LoadScene(Constants::mainScene);
}

void ParentCorner::ShowPage(size_t index) {
    // An index past the end falls back to the first page.
    shown = index < pages.size() ? index : 0;
    for (size_t i = 0; i < pages.size(); ++i)
        pages[i]->SetActive(i == shown);
    // Pages without progress skip the redraw.
    if (progress &&
        std::find(progressPages.begin(), progressPages.end(), pages[shown]) != progressPages.end())
        progress->Refresh();
    for (size_t i = 0; i < tabs.size(); ++i)
        if (auto* look = tabs[i]->gameObject->GetComponent<Image>())
            look->color = i == shown ? litTab : darkTab;
}

void ParentCorner::WriteReport() {
    // The time is taken once, so the folder's name and the report go by the same moment.
    const auto now = static_cast<int64_t>(std::time(nullptr));
    const std::string folder = ProgressReport::DefaultFolder(now);
    const ProgressReport::Result result = ProgressReport::Write(Store::Shared(), folder, now);
    if (reportNote)
        reportNote->text =
            result.error.empty() ? "Report written to " + folder : "No report: " + result.error;
}
