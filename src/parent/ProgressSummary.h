#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "parent/ProgressHistory.h"

class Store;

// What the progress pictures and the report show of one child, worked out
// from the store's counters and the child's history.
struct ProgressSummary {
    static constexpr int kinds = 8;
    static constexpr int days = 14;

    struct Hard {
        char letter = 'A';
        int misses = 0;    // wrong tries (letters played) or wrong pairs (card levels)
        float seconds = 0; // mean time a play, for the letters played
    };
    struct Kind {
        std::array<bool, 26> done{};
        std::vector<Hard> hardest;                     // at most five, hardest first
        std::vector<std::pair<int64_t, float>> scores; // (time, score in ms), oldest first
    };

    int progressNumber = 0; // levels completed, 0 to 8: the belts earned
    std::array<Kind, kinds> kind;
    // Minutes played on each of the last `days` days, the oldest first and
    // today last (days as the computer's clock counts them).
    std::array<float, days> minutesPerDay{};
    int64_t firstDay = 0; // the first of those days, as the time of its midnight

    // `prefix` leads the child's keys in the store; `now` is the time of
    // the report (seconds since 1970).
    static ProgressSummary Of(const Store& store, const std::string& prefix,
                              const std::vector<ProgressHistory::Row>& rows, int64_t now);
};

// Short names of the level kinds, in level order, for legends and tables.
extern const char* const kindNames[ProgressSummary::kinds];
