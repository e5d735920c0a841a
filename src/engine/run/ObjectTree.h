#pragma once
#include <iosfwd>

class World;

// Writes the world's object tree, one object a line, indented two spaces per
// level: its name, "active" or "inactive" (its own flag) and the type names
// of its components, disabled ones marked. For people reading a script's
// output.
void PrintObjectTree(const World& world, std::ostream& out);
