/*
 * Combines two sources into one summary: the store's counters say how far the child has come, and
 * the history rows add scores, mistakes and playing time. A single pass over the rows fills the
 * scores, the minutes a day and a tally a letter, and the tallies are then ranked into the hardest
 * letters. Days are calendar days in local time, found through mktime rather than by adding
 * seconds.
 */
#include "parent/ProgressSummary.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <map>

#include "engine/store/Store.h"

// The position is the `kind` number stored in history rows, so the order must not change.
const char* const kindNames[ProgressSummary::kinds] = {
    "Reading capitals", "Matching capitals", "Reading small", "Matching small",
    "Writing capitals", "Memory capitals",   "Writing small", "Memory small"};

namespace {

// The store's letter counter of each kind that counts letters, in level
// order; card levels have none.
const char* const counters[ProgressSummary::kinds] = {"ReadCap",  nullptr, "ReadSmall",  nullptr,
                                                      "WriteCap", nullptr, "WriteSmall", nullptr};

bool IsCardKind(int kind) {
    return counters[kind] == nullptr;
}

// Local midnight of the day of `time`.
int64_t Midnight(int64_t time) {
    const std::time_t t = static_cast<std::time_t>(time);
    std::tm local{};
    localtime_r(&t, &local);
    local.tm_hour = local.tm_min = local.tm_sec = 0;
    // -1 makes mktime work out summer time for the new hour; the flag of the original time could
    // be wrong at midnight on the day the clocks change.
    local.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&local));
}

// Local midnight `n` days after the day of `midnight`.
int64_t DaysLater(int64_t midnight, int n) {
    const std::time_t t = static_cast<std::time_t>(midnight);
    std::tm local{};
    localtime_r(&t, &local);
    // The day may leave the month, even below 1, and mktime carries it over: 3 March less 13 days
    // is found in February.
    local.tm_mday += n;
    local.tm_hour = local.tm_min = local.tm_sec = 0;
    local.tm_isdst = -1;
    return static_cast<int64_t>(std::mktime(&local));
}

// Both cases give the same index ('b' and 'B' are 1); anything outside A to Z gives -1.
int LetterIndex(char c) {
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper >= 'A' && upper <= 'Z' ? upper - 'A' : -1;
}

} // namespace

// `rows` must have kinds 0 to 7, as they index the arrays directly, and must come oldest first,
// since the scores keep their order.
ProgressSummary ProgressSummary::Of(const Store& store, const std::string& prefix,
                                    const std::vector<ProgressHistory::Row>& rows, int64_t now) {
    ProgressSummary summary;
    summary.progressNumber = std::clamp(store.GetInt(prefix + "LevelList", 0), 0, kinds);
    for (int k = 0; k < kinds; ++k) {
        Kind& kind = summary.kind[k];
        const bool completed = summary.progressNumber > k;
        // A counter of 3 means that A, B and C are done.
        const int counted =
            counters[k] ? std::clamp(store.GetInt(prefix + counters[k], 0), 0, 26) : 0;
        for (int i = 0; i < 26; ++i)
            kind.done[i] = completed || i < counted;
    }

    struct Tally {
        int misses = 0;
        float seconds = 0;
        int plays = 0;
    };
    std::array<std::map<int, Tally>, kinds> tallies;
    // Thirteen days before today, so that today is the last of the fourteen.
    summary.firstDay = DaysLater(Midnight(now), 1 - days);
    for (const ProgressHistory::Row& row : rows) {
        Kind& kind = summary.kind[row.kind];
        kind.scores.emplace_back(row.time, row.score);
        if (IsCardKind(row.kind)) {
            // Each wrong pair counts for its letter: "bdb" gives b two misses and d one. No plays
            // are tallied, so card letters have a mean time of 0.
            for (char c : row.letters)
                if (LetterIndex(c) >= 0) ++tallies[row.kind][LetterIndex(c)].misses;
        } else if (!row.letters.empty() && LetterIndex(row.letters[0]) >= 0) {
            const int letter = LetterIndex(row.letters[0]);
            // A row proves its letter done even where the counter has not reached it.
            kind.done[letter] = true;
            Tally& tally = tallies[row.kind][letter];
            tally.misses += row.wrongTries;
            tally.seconds += row.seconds;
            ++tally.plays;
        }
        for (int d = 0; d < days; ++d) {
            // The start is included and the end is not, so a play at midnight counts once, for the
            // new day. Rows older than the two weeks match no day.
            if (row.time >= DaysLater(summary.firstDay, d) &&
                row.time < DaysLater(summary.firstDay, d + 1))
                summary.minutesPerDay[d] += row.seconds / 60;
        }
    }
    for (int k = 0; k < kinds; ++k) {
        std::vector<Hard>& hardest = summary.kind[k].hardest;
        for (const auto& [letter, tally] : tallies[k]) {
            if (tally.misses == 0 && tally.plays == 0) continue;
            const char shown =
                static_cast<char>((k == 2 || k == 3 || k == 6 || k == 7 ? 'a' : 'A') + letter);
            hardest.push_back({shown, tally.misses, tally.plays ? tally.seconds / tally.plays : 0});
        }
        // The most wrong tries first; among equals, the slowest.
        std::stable_sort(hardest.begin(), hardest.end(), [](const Hard& a, const Hard& b) {
            // Letters equal in both keep the alphabetical order of the map.
            return a.misses != b.misses ? a.misses > b.misses : a.seconds > b.seconds;
        });
        if (hardest.size() > 5) hardest.resize(5);
    }
    return summary;
}
