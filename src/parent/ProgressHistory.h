#pragma once
#include <cstdint>
#include <string>
#include <vector>

class Store;

// What a child has played, kept in the store: one row per finished letter
// (reading, writing) or card level (matching, memory). The history only
// grows, up to `capacity` rows a child; past that each new row takes the
// place of the oldest.
//
// Each row is one store entry of its own ("History.<slot>" under the
// child's keys), so adding a row is a single write: a run killed at any
// moment leaves every row either whole or not there. A row carries its
// sequence number, which orders the rows and tells the next free slot.
namespace ProgressHistory {

inline constexpr int capacity = 3000;

struct Row {
    int64_t sequence = 0; // 0 for the first row ever kept, counting up
    int64_t time = 0;     // when it was finished, seconds since 1970 (UTC)
    int kind = 0;         // the level kind, 0 to 7 in level order
    // The letter played (reading, writing); for a card level, the letters
    // of its wrong pairs, one for each ("bdb"), empty when there was none.
    std::string letters;
    float score = 0;    // the score, in milliseconds, lower is better
    int wrongTries = 0; // wrong cuts, strokes or pairs before it was done
    float seconds = 0;  // how long it was played
};

// Adds a row (its sequence number is given here) for the child whose keys
// start with `keyPrefix`.
void Append(Store& store, const std::string& keyPrefix, Row row);
// Every row kept for that child, oldest first.
std::vector<Row> Rows(const Store& store, const std::string& keyPrefix);

// A row as it is stored and read back; Parse gives false for anything that
// is not such a row.
std::string Format(const Row& row);
bool Parse(const std::string& text, Row& row);

} // namespace ProgressHistory
