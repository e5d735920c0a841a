/*
 * Dumps a store as text from one list of its entries, with a placeholder line when there are none.
 */
#include "engine/run/StoreListing.h"

#include <ostream>

#include "engine/store/Store.h"

void PrintStore(const Store& store, std::ostream& out) {
    const std::vector<Store::Entry> entries = store.Entries();
    for (const Store::Entry& e : entries)
        out << e.key << " (" << e.type << ") = " << e.value << '\n';
    if (entries.empty()) out << "(the store is empty)\n";
}
