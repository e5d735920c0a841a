/*
 * Keeps several children in one store by giving each place its own key prefix and switching the
 * store's scope to that prefix while one child's values are read or written. The list under
 * childrenKey decides which children exist; Places reads it for the functions that list, choose,
 * add and remove. Use names the per-child keys to the store and scopes it to the active child,
 * while List, Add, Rename, SetAvatar and ResetProgress borrow a scope through a Scope object that
 * puts the former one back.
 */
#include "parent/ChildProfiles.h"

#include <algorithm>
#include <sstream>

#include "engine/store/Store.h"

namespace ChildProfiles {

namespace {

// A child's keys that hold progress, with what a fresh start holds.
struct Reset {
    const char* key;
    int value;
};
// A key in this table also goes into OwnKeys, so adding one here makes it both separate for each
// child and set back by ResetProgress.
const Reset progressKeys[] = {{"LevelList", 0}, {"ReadCap", 0},    {"ReadSmall", 0},
                              {"WriteCap", 0},  {"WriteSmall", 0}, {"writleIndex", -1},
                              {"LevelIndex", 0}};
const char* const scoreKeys[] = {
    "ReadCapScores",  "MatchingCapitalScores", "ReadSmallScores",  "MatchingSmallScores",
    "WriteCapScores", "MemoryCapitalScores",   "WriteSmallScores", "MemorySmallScores",
    "ReadCapPlayed",  "MatchingCapitalPlayed", "ReadSmallPlayed",  "MatchingSmallPlayed",
    "WriteCapPlayed", "MemoryCapitalPlayed",   "WriteSmallPlayed", "MemorySmallPlayed"};

// Keeps the stored order and drops repeats and anything outside 1 to 8: "3,1,3,9" gives 3 and 1.
// The result has at least one place, which Active relies on when it takes the front.
std::vector<int> Places(const Store& store) {
    std::vector<int> places;
    std::istringstream list(store.GetString(childrenKey, ""));
    for (std::string item; std::getline(list, item, ',');) {
        const int place = std::atoi(item.c_str());
        if (place >= 1 && place <= maxChildren &&
            std::find(places.begin(), places.end(), place) == places.end())
            places.push_back(place);
    }
    if (places.empty()) places.push_back(1); // a store from before there were children
    return places;
}

void WritePlaces(Store& store, const std::vector<int>& places) {
    std::string list;
    for (int place : places)
        list += (list.empty() ? "" : ",") + std::to_string(place);
    store.SetString(childrenKey, list);
}

// Every key of the child at `place` as stored, gone.
void Clear(Store& store, int place) {
    if (place == 1) {
        for (const std::string& key : OwnKeys())
            if (!key.ends_with('.')) store.DeleteKey(key);
        store.DeleteKeysStartingWith("History.");
    } else {
        store.DeleteKeysStartingWith(Prefix(place));
    }
}

} // namespace

const std::vector<std::string>& OwnKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k = {"UserIdString", "UserName",        "Gender",
                                      colorKey,       "LeaderboardName", "History."};
        for (const Reset& r : progressKeys)
            k.push_back(r.key);
        for (const char* score : scoreKeys)
            k.push_back(score);
        return k;
    }();
    return keys;
}

Scope::Scope(Store& s, int place) : store(s), kept(s.Scope()) {
    store.SetScope(Prefix(place));
}

Scope::~Scope() {
    store.SetScope(kept);
}

std::string Prefix(int place) {
    return place <= 1 ? "" : "Child" + std::to_string(place) + ".";
}

void Use(Store& store) {
    store.SetScopedKeys(OwnKeys());
    // The list and the active place are not among OwnKeys, so Active finds them whatever scope is
    // in force.
    store.SetScope(Prefix(Active(store)));
}

std::vector<Child> List(Store& store) {
    std::vector<Child> children;
    for (int place : Places(store)) {
        Scope scope(store, place);
        children.push_back({place, store.GetString("UserName", ""), store.GetInt("Gender", 0),
                            std::clamp(store.GetInt(colorKey, 0), 0, 7),
                            std::clamp(store.GetInt("LevelList", 0), 0, 8)});
    }
    return children;
}

// A stored place that is no longer listed counts as the first listed one: with "2,3" and active 1
// the answer is 2.
int Active(const Store& store) {
    const std::vector<int> places = Places(store);
    const int active = store.GetInt(activeKey, places.front());
    return std::find(places.begin(), places.end(), active) != places.end() ? active
                                                                           : places.front();
}

void Select(Store& store, int place) {
    const std::vector<int> places = Places(store);
    if (std::find(places.begin(), places.end(), place) == places.end()) return;
    store.SetInt(activeKey, place);
}

int Add(Store& store, const std::string& name, int gender, int color) {
    std::vector<int> places = Places(store);
    if (places.size() >= static_cast<size_t>(maxChildren)) return 0;
    // Fewer than eight distinct places are taken here, so a free one turns up by 8; "1,3" gives 2,
    // and the list becomes "1,3,2".
    int place = 1;
    while (std::find(places.begin(), places.end(), place) != places.end())
        ++place;
    Clear(store, place);
    {
        Scope scope(store, place);
        store.SetString("UserName", CleanName(name));
        store.SetInt("Gender", gender);
        store.SetInt(colorKey, std::clamp(color, 0, 7));
    }
    places.push_back(place);
    WritePlaces(store, places);
    return place;
}

void Rename(Store& store, int place, const std::string& name) {
    Scope scope(store, place);
    store.SetString("UserName", CleanName(name));
}

void SetAvatar(Store& store, int place, int gender, int color) {
    Scope scope(store, place);
    store.SetInt("Gender", gender);
    store.SetInt(colorKey, std::clamp(color, 0, 7));
}

void ResetProgress(Store& store, int place) {
    Scope scope(store, place);
    for (const Reset& r : progressKeys)
        store.SetInt(r.key, r.value);
    for (const char* score : scoreKeys)
        store.DeleteKey(score);
    // This call matches keys as stored, without the scope, so the prefix is added by hand.
    store.DeleteKeysStartingWith(Prefix(place) + "History.");
}

bool Remove(Store& store, int place) {
    std::vector<int> places = Places(store);
    const auto found = std::find(places.begin(), places.end(), place);
    if (found == places.end() || places.size() == 1) return false;
    places.erase(found);
    WritePlaces(store, places);
    // With the list already shortened, Active gives a child who remains, and storing that matters:
    // otherwise Add could reuse the freed place and the new child would be the active one.
    Select(store, Active(store));
    Clear(store, place);
    return true;
}

std::string CleanName(const std::string& typed) {
    const size_t first = typed.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    std::string name = typed.substr(first, typed.find_last_not_of(" \t") - first + 1);
    // At most 24 characters, cut between the bytes of UTF-8 characters.
    size_t characters = 0, end = 0;
    // Each turn takes one lead byte and the continuation bytes (10xxxxxx) after it: "Zoë" is four
    // bytes and counts as three characters.
    while (end < name.size() && characters < 24) {
        ++end;
        while (end < name.size() && (static_cast<unsigned char>(name[end]) & 0xc0) == 0x80)
            ++end;
        ++characters;
    }
    return name.substr(0, end);
}

} // namespace ChildProfiles
