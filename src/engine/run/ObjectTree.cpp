/*
 * Prints the tree depth first, each parent before its children, by recursion from every root.
 */
#include "engine/run/ObjectTree.h"

#include <ostream>
#include <string>

#include "engine/core/World.h"
#include "engine/run/ObjectScreenRect.h"

namespace {

void PrintObject(const GameObject& object, int depth, std::ostream& out) {
    out << std::string(static_cast<size_t>(depth) * 2, ' ') << object.name
        << (object.ActiveSelf() ? " active" : " inactive");
    // A colon precedes the first component and commas the rest; an object without components gets
    // neither.
    const char* separator = ": ";
    for (const auto& component : object.Components()) {
        out << separator << component->TypeName() << (component->Enabled() ? "" : " (disabled)");
        separator = ", ";
    }
    // An active object under an inactive parent prints "active" but no rectangle, since it is not
    // live.
    if (object.ActiveInHierarchy())
        if (const auto rect = ObjectScreenRect(object))
            out << " rect=" << rect->x << ',' << rect->y << ',' << rect->w << ',' << rect->h;
    out << '\n';
    for (size_t i = 0; i < object.ChildCount(); ++i)
        PrintObject(*object.GetChild(i), depth + 1, out);
}

} // namespace

void PrintObjectTree(const World& world, std::ostream& out) {
    if (world.RootCount() == 0) out << "(no objects)\n";
    for (size_t i = 0; i < world.RootCount(); ++i)
        PrintObject(*world.GetRoot(i), 0, out);
}
