#pragma once
#include <string>
#include <vector>

class Store;

// Up to eight children on one device, each with a name, an avatar and
// progress of their own. The store's keys of a child's own (the progress
// number, belts, letters done, scores, plays, leaderboard id and name,
// avatar, history) keep their names: the store reads and writes them for
// the child playing (Store::SetScope), so the game works unchanged for
// whoever plays.
//
// The first child's keys are the store's keys as they have always been, so
// a store from before there were children is that child, with every value
// where it was. Child n's keys are "Child<n>." followed by the key.
//
// Every change is one write at the moment it counts (the list of children,
// "Children", is written last when a child is added and first when one is
// removed), so a run ended at any moment leaves a store that opens with
// every child either whole or not listed; keys a child left behind are
// cleared when its place is taken again.
namespace ChildProfiles {

inline constexpr int maxChildren = 8;
inline const std::string childrenKey = "Children"; // "1,3": the children's places, in order
inline const std::string activeKey = "ActiveChild";
inline const std::string colorKey = "AvatarColor"; // a child's colour, 0 to 7

struct Child {
    int place = 1; // 1 to 8: which keys are the child's
    std::string name;
    int gender = 0; // the Gender value of the avatar
    int color = 0;
    int progress = 0; // levels completed
};

// The keys each child has of their own; "History." stands for every row of
// the history.
const std::vector<std::string>& OwnKeys();
// What a child's keys start with in the store.
std::string Prefix(int place);

// While it lives, the store reads and writes the keys of the child at
// `place` (the report, the corner's list).
class Scope {
  public:
    Scope(Store& store, int place);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

  private:
    Store& store;
    std::string kept;
};

// At the start of a run and of the menu: the store reads and writes the
// keys of the child playing.
void Use(Store& store);

std::vector<Child> List(Store& store);
int Active(const Store& store);
// The child playing from now on. The store goes on reading and writing the
// keys of the child it used until Use is called again (at the next start of
// the menu), so that whatever the menu still writes for the child before
// goes to that child.
void Select(Store& store, int place);
// A new child: its place, or 0 when there are eight already.
int Add(Store& store, const std::string& name, int gender, int color);
void Rename(Store& store, int place, const std::string& name);
void SetAvatar(Store& store, int place, int gender, int color);
// Back to the start: no levels, letters, belts, scores or history (the
// name, avatar and leaderboard id stay).
void ResetProgress(Store& store, int place);
// Removes a child and everything kept for them; the last child cannot be removed.
bool Remove(Store& store, int place);

// A name as typed by a parent, with spaces trimmed and at most 24 characters.
std::string CleanName(const std::string& typed);

} // namespace ChildProfiles
