#pragma once
#include <vector>

#include "engine/core/Component.h"

class Button;
class GameObject;
class ProgressView;
class Text;

// The parents' corner: a screen over the main menu with a few pages
// (children, progress, settings), one shown at a time and chosen with the
// tabs along its top. It is reached only through the gate (ParentGate);
// its back button, or Escape, closes it and the menu is as it was.
class ParentCorner : public Component {
  public:
    std::vector<GameObject*> pages;
    // The tab of each page, in the same order; the page shown has its tab lit.
    std::vector<Button*> tabs;
    // Says where the report went, or why it could not be written.
    Text* reportNote = nullptr;
    // Drawn afresh whenever one of its pages is shown.
    ProgressView* progress = nullptr;
    std::vector<GameObject*> progressPages;
    // The child playing, or their looks, changed: the menu is built again
    // for them when the corner closes.
    bool rebuildMenu = false;

    // Shows the corner at its first page.
    void Open();
    void Close();
    void ShowPage(size_t index);
    size_t PageShown() const { return shown; }
    // Writes the teacher's report (ProgressReport) into a new dated folder
    // among the user's documents.
    void WriteReport();

  private:
    size_t shown = 0;
};
