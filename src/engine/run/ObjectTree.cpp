/*
 * Prints each root and then its children depth first, so a parent's line stands above those of its
 * subtree, and turns component types into readable names with the C++ ABI's demangler.
 */
#include "engine/run/ObjectTree.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <typeinfo>

#include "engine/core/World.h"

namespace {

std::string TypeName(const Component& component) {
    const char* mangled = typeid(component).name();
    int status = 0;
    // The demangler returns a malloc'd buffer, hence free as the deleter. If it fails, the mangled
    // name is printed instead.
    std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    return status == 0 && readable ? readable.get() : mangled;
}

void PrintObject(const GameObject& object, int depth, std::ostream& out) {
    out << std::string(static_cast<size_t>(depth) * 2, ' ') << object.name
        << (object.ActiveSelf() ? " active" : " inactive");
    // A colon goes before the first component and commas before the rest; an object without
    // components gets neither.
    const char* separator = ": ";
    for (const auto& component : object.Components()) {
        out << separator << TypeName(*component) << (component->Enabled() ? "" : " (disabled)");
        separator = ", ";
    }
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
