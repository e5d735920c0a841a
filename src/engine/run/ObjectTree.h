#pragma once
#include <iosfwd>

class World;

// Writes the world's object tree, one object a line, indented two spaces per
// level: its name, "active" or "inactive" (its own flag) and the type names
// of its components, disabled ones marked, and for an object live on the
// screen ` rect=X,Y,W,H`, the pixels it covers (ObjectScreenRect). For people
// and scripts reading a script's output.
void PrintObjectTree(const World& world, std::ostream& out);
