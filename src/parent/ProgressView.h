#pragma once
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "parent/ProgressSummary.h"

class PlotGraphic;
class Text;

// The corner's pictures of a child's progress, drawn afresh each time they
// are shown, from the store of the run:
// - the letters page: a strip of 26 cells a level kind, filled for each
//   letter done, the five hardest letters of each kind beside it, and the
//   eight belts, in their colours once earned;
// - the time page: the scores of each kind over time (a line a kind, lower
//   is better) and the minutes played on each of the last two weeks' days.
class ProgressView : public Component {
  public:
    // The letters page.
    PlotGraphic* strips = nullptr;
    std::array<Text*, ProgressSummary::kinds> hardest{};
    PlotGraphic* belts = nullptr;
    // The time page.
    PlotGraphic* scores = nullptr;
    Text* scoreTop = nullptr; // the score at the top of the plot
    Text* scoreFrom = nullptr;
    Text* scoreTo = nullptr; // the dates at its two ends
    PlotGraphic* minutes = nullptr;
    Text* minutesTop = nullptr;
    std::array<Text*, ProgressSummary::days> dayLabels{};
    // Says there is nothing to show yet, over each page.
    std::vector<Text*> emptyNotes;

    // The colour of each level kind's strip and line, in level order.
    static const std::array<Color, ProgressSummary::kinds> kindColors;
    // The colour of each belt, in the order they are earned.
    static const std::array<Color, ProgressSummary::kinds> beltColors;

    // The place of the child shown (ChildProfiles); 0: the child playing.
    int place = 0;

    // Draws the pictures of the child shown from the store.
    void Refresh();
    void Show(const ProgressSummary& summary);
};
