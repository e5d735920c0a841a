#pragma once
#include <iosfwd>

class Store;

// Writes every entry of the store, one a line in key order, as
// `key (type) = value`.
void PrintStore(const Store& store, std::ostream& out);
