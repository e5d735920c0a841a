/*
 * Keeps a child's plays as text rows of seven fields in a ring of `capacity` store entries. Append
 * reads the whole ring through Rows to find the next sequence number, then writes one entry. Rows
 * parses each slot, skips what does not parse and sorts the rest by sequence. Nothing is held in
 * memory between calls, so the store is the sole record.
 */
#include "parent/ProgressHistory.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string_view>

#include "engine/store/Store.h"

namespace ProgressHistory {

namespace {

// Sequence 2999 goes to slot 2999 and 3000 to slot 0 again, which is how a new row replaces the
// oldest.
std::string SlotKey(const std::string& keyPrefix, int64_t sequence) {
    return keyPrefix + "History." + std::to_string(sequence % capacity);
}

// The number must fill the field: "12x", " 12" and an empty field all fail.
template <class Number> bool Read(std::string_view field, Number& value) {
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    return error == std::errc() && end == field.data() + field.size();
}

// Splits `text` at ';' into exactly `count` fields.
bool Fields(std::string_view text, std::vector<std::string_view>& fields, size_t count) {
    fields.clear();
    while (fields.size() + 1 < count) {
        const size_t end = text.find(';');
        if (end == std::string_view::npos) return false;
        fields.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    if (text.find(';') != std::string_view::npos) return false;
    fields.push_back(text);
    return true;
}

} // namespace

// Anything but a letter is dropped from `letters`, since a ';' there would add a field and Parse
// would refuse the row.
std::string Format(const Row& row) {
    const auto number = [](float value) {
        char text[32];
        const auto end =
            std::to_chars(text, text + sizeof text, value, std::chars_format::general, 7);
        return std::string(text, end.ptr);
    };
    std::string letters;
    for (char c : row.letters)
        if (std::isalpha(static_cast<unsigned char>(c))) letters += c;
    return std::to_string(row.sequence) + ";" + std::to_string(row.time) + ";" +
           std::to_string(row.kind) + ";" + letters + ";" + number(row.score) + ";" +
           std::to_string(row.wrongTries) + ";" + number(row.seconds);
}

// `row` stays as it was unless all the checks pass. Readers of the rows index arrays with `kind`
// unchecked, so its range has to be enforced here.
bool Parse(const std::string& text, Row& row) {
    std::vector<std::string_view> f;
    if (!Fields(text, f, 7)) return false;
    Row read;
    read.letters = std::string(f[3]);
    const bool ok = Read(f[0], read.sequence) && Read(f[1], read.time) && Read(f[2], read.kind) &&
                    Read(f[4], read.score) && Read(f[5], read.wrongTries) &&
                    Read(f[6], read.seconds);
    if (!ok || read.sequence < 0 || read.kind < 0 || read.kind > 7 || read.wrongTries < 0 ||
        !std::isfinite(read.score) || !std::isfinite(read.seconds) || read.seconds < 0)
        return false;
    if (!std::all_of(read.letters.begin(), read.letters.end(),
                     [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
        return false;
    row = std::move(read);
    return true;
}

void Append(Store& store, const std::string& keyPrefix, Row row) {
    // The rows are read again rather than counted in a key of their own, so
    // that no second write can be lost between the row and its count.
    int64_t next = 0;
    for (const Row& kept : Rows(store, keyPrefix))
        next = std::max(next, kept.sequence + 1);
    row.sequence = next;
    store.SetString(SlotKey(keyPrefix, next), Format(row));
}

std::vector<Row> Rows(const Store& store, const std::string& keyPrefix) {
    std::vector<Row> rows;
    for (int slot = 0; slot < capacity; ++slot) {
        Row row;
        // A slot with no entry gives "", which does not parse. A row found under a slot other than
        // its own is left out too.
        if (Parse(store.GetString(SlotKey(keyPrefix, slot), ""), row) &&
            row.sequence % capacity == slot)
            rows.push_back(std::move(row));
    }
    // After a wrap the slots are out of age order: slot 0 may hold row 3000 while slot 1 still
    // holds row 1.
    std::sort(rows.begin(), rows.end(),
              [](const Row& a, const Row& b) { return a.sequence < b.sequence; });
    return rows;
}

} // namespace ProgressHistory
