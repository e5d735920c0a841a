/*
 * Fills the two progress pages with boxes, lines and texts from one child's summary. Refresh reads
 * the store under that child's scope and passes the result to Show, which rebuilds each picture
 * from nothing, so repeated calls leave nothing old behind. Positions are fractions of each
 * picture with 0 at the bottom, and both plots are scaled to a round number that also becomes
 * their top label.
 */
#include "parent/ProgressView.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <string>

#include "engine/store/Store.h"
#include "engine/ui/Text.h"
#include "parent/ChildProfiles.h"
#include "parent/PlotGraphic.h"
#include "parent/ProgressHistory.h"

// Kind 5's blue is also the colour of the minutes bars.
const std::array<Color, ProgressSummary::kinds> ProgressView::kindColors = {
    Color::Hex(0xef476f), Color::Hex(0xff9f1c), Color::Hex(0xffc43d), Color::Hex(0x57cc99),
    Color::Hex(0x2ec4b6), Color::Hex(0x3a86ff), Color::Hex(0x6c63ff), Color::Hex(0x9b5de5)};

const std::array<Color, ProgressSummary::kinds> ProgressView::beltColors = {
    Color::Hex(0xf4f4f4), Color::Hex(0xffd60a), Color::Hex(0xff9f1c), Color::Hex(0x38b000),
    Color::Hex(0x1e6bd6), Color::Hex(0x8b5a2b), Color::Hex(0x1b1b1b), Color::Hex(0xc9a227)};

namespace {

constexpr Color empty = Color::Hex(0xdde3ea);
constexpr Color axis = Color::Hex(0x2b2d42);
constexpr Color grid = Color::Hex(0xc9d1dc);

// "4 Jan" for a time.
std::string Date(int64_t time) {
    const std::time_t t = static_cast<std::time_t>(time);
    std::tm local{};
    localtime_r(&t, &local);
    char text[16];
    std::strftime(text, sizeof text, "%e %b", &local);
    std::string shown = text;
    // %e pads a single digit with a space, which is taken off here.
    return shown.starts_with(' ') ? shown.substr(1) : shown;
}

// A round number at or above `value` (1, 2 or 5 times a power of ten).
float RoundUp(float value) {
    // Zero has no logarithm, and 1 also gives callers a scale they can divide by.
    if (value <= 0) return 1;
    const float power = std::pow(10.0f, std::floor(std::log10(value)));
    // For 23 the power is 10: 20 is too small, so the answer is 50. A value of 60 goes on to 100.
    for (float step : {1.0f, 2.0f, 5.0f, 10.0f})
        if (value <= step * power) return step * power;
    return 10 * power;
}

std::string Whole(float value) {
    return std::to_string(static_cast<long>(std::lround(value)));
}

// The axes and the level lines of a plot, in its element's fractions.
void DrawFrame(PlotGraphic& plot) {
    // The lines are at quarters of the top value; the bottom has none because the axis runs there.
    for (float y : {0.25f, 0.5f, 0.75f, 1.0f})
        plot.lines.push_back({{{0, y}, {1, y}}, 2, grid});
    plot.lines.push_back({{{0, 1}, {0, 0}, {1, 0}}, 4, axis});
}

} // namespace

// `scope` must live until Show has its summary, since the empty prefixes make the reads depend on
// it.
void ProgressView::Refresh() {
    Store& store = Store::Shared();
    ChildProfiles::Scope scope(store, place > 0 ? place : ChildProfiles::Active(store));
    Show(ProgressSummary::Of(store, "", ProgressHistory::Rows(store, ""), std::time(nullptr)));
}

// The picture and text pointers are used without a check, so they must all be set before the first
// call; only `emptyNotes` may be empty.
void ProgressView::Show(const ProgressSummary& summary) {
    bool played = false;
    strips->Clear();
    constexpr float rowShare = 1.0f / ProgressSummary::kinds;
    for (int k = 0; k < ProgressSummary::kinds; ++k) {
        const ProgressSummary::Kind& kind = summary.kind[k];
        // The first kind is at the top: its row hangs from 1, the last one from 0.125.
        const float top = 1 - k * rowShare;
        for (int i = 0; i < 26; ++i) {
            const float left = i / 26.0f;
            // Each cell leaves 0.003 free at its sides and 15% of the row above and below, which
            // makes the gaps between cells.
            strips->boxes.push_back({{left + 0.003f, top - rowShare * 0.85f},
                                     {left + 1 / 26.0f - 0.003f, top - rowShare * 0.15f},
                                     kind.done[i] ? kindColors[k] : empty});
        }
        std::string letters;
        for (const ProgressSummary::Hard& hard : kind.hardest)
            letters += (letters.empty() ? "" : "  ") + std::string(1, hard.letter);
        hardest[k]->text = letters.empty() ? "-" : letters;
        // One score or one letter done, in any kind, is enough to hide the notes.
        played = played || !kind.scores.empty() ||
                 std::find(kind.done.begin(), kind.done.end(), true) != kind.done.end();
    }

    belts->Clear();
    for (int b = 0; b < ProgressSummary::kinds; ++b) {
        const float left = b / static_cast<float>(ProgressSummary::kinds);
        const bool earned = b < summary.progressNumber;
        // A belt takes 0.105 of its 0.125 share, leaving a gap before the next.
        const Vector2 from{left + 0.01f, 0.1f}, to{left + 0.115f, 0.9f};
        belts->boxes.push_back({from, to, axis}); // an outline, so the white belt shows
        belts->boxes.push_back(
            {{from.x + 0.004f, 0.18f}, {to.x - 0.004f, 0.82f}, earned ? beltColors[b] : empty});
    }

    // Scores over time: one line a kind, against the time of each play.
    scores->Clear();
    DrawFrame(*scores);
    // Crossed over at the start, so first > last still holds at the end when there are no scores,
    // and both dates stay blank.
    int64_t first = INT64_MAX, last = INT64_MIN;
    float top = 0;
    for (const ProgressSummary::Kind& kind : summary.kind)
        for (const auto& [time, score] : kind.scores) {
            first = std::min(first, time);
            last = std::max(last, time);
            top = std::max(top, score / 1000);
        }
    top = RoundUp(top);
    for (int k = 0; k < ProgressSummary::kinds; ++k) {
        PlotGraphic::Polyline line{{}, 5, kindColors[k]};
        // A point a day: the mean of that day's scores, at the day's mean time.
        const auto& kindScores = summary.kind[k].scores;
        // The inner loop moves `i` on. It takes at least the score that gave `day`, so `n` is
        // never zero and the outer loop always advances. Grouping neighbours is enough because the
        // scores are oldest first.
        for (size_t i = 0; i < kindScores.size();) {
            const std::string day = Date(kindScores[i].first);
            double time = 0, score = 0;
            size_t n = 0;
            for (; i < kindScores.size() && Date(kindScores[i].first) == day; ++i, ++n) {
                // Summed as distances from the first play, which keeps the numbers small; float
                // alone could not tell apart times counted in seconds since 1970.
                time += static_cast<double>(kindScores[i].first - first);
                score += kindScores[i].second;
            }
            // With a single moment in the whole plot there is no span to divide by, so the point
            // goes to the middle.
            const float x = last > first ? static_cast<float>(time / n / (last - first)) : 0.5f;
            // Scores of 12000 and 18000 ms on one day average 15 s, which is 0.75 of the height
            // when the top is 20.
            line.points.push_back(
                {x, std::clamp(static_cast<float>(score / n) / 1000 / top, 0.0f, 1.0f)});
        }
        // A single play is a dot: a short line across its place.
        if (line.points.size() == 1) line.points.push_back(line.points[0] + Vector2{0.004f, 0});
        // A kind without plays adds no line.
        if (!line.points.empty()) scores->lines.push_back(std::move(line));
    }
    scoreTop->text = Whole(top) + " s";
    scoreFrom->text = first <= last ? Date(first) : "";
    // Left blank when there is one moment only, so the same date is not shown twice.
    scoreTo->text = first < last ? Date(last) : "";

    // Minutes a day, a bar a day.
    minutes->Clear();
    DrawFrame(*minutes);
    // The array has a fixed length above zero, so there is always a largest element, and RoundUp
    // turns an idle fortnight's 0 into 1.
    const float most =
        RoundUp(*std::max_element(summary.minutesPerDay.begin(), summary.minutesPerDay.end()));
    constexpr float barShare = 1.0f / ProgressSummary::days;
    for (int d = 0; d < ProgressSummary::days; ++d) {
        const float height = std::clamp(summary.minutesPerDay[d] / most, 0.0f, 1.0f);
        // Days without play get a label but no bar.
        if (height > 0)
            minutes->boxes.push_back({{d * barShare + barShare * 0.15f, 0},
                                      {(d + 1) * barShare - barShare * 0.15f, height},
                                      kindColors[5]});
        // The day of the month under each bar.
        const int64_t day = summary.firstDay + static_cast<int64_t>(d) * 86400 + 43200;
        const std::time_t t = static_cast<std::time_t>(day);
        std::tm local{};
        localtime_r(&t, &local);
        dayLabels[d]->text = std::to_string(local.tm_mday);
    }
    minutesTop->text = Whole(most) + " min";
    for (Text* note : emptyNotes)
        note->text = played ? "" : "Nothing played yet";
}
